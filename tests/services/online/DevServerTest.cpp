// The development server against clients that would take it down: long bodies, hoarded nonces and requests
// that arrive a byte at a time.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/Digest.h"
#include "engine/platform/TextEncoding.h"
#include "rivetta-devserver/server/DevServer.h"
#include "support/Fakes.h"
#include "support/RawConnection.h"

namespace rivetta {
namespace {

using namespace std::chrono_literals;
using devserver::DevServer;

constexpr const char* publicKey = "limits-public-key";
constexpr const char* privateKey = "limits-private-key";
constexpr double growthThatWouldHoldTheRequestMB = 200;

class DevServerLimits : public testing::Test {
 protected:
  void Start(DevServer::Limits limits = {}) {
    server.emplace(DevServer::Options{
        .folder = folder.path,
        .settings =
            Json::Object{{"backend", Json::Object{{"publicKey", publicKey}, {"privateKey", privateKey}}}},
        .report = [this](const std::string& line) { reported.push_back(line); },
        .limits = limits,
        .clock = [this] { return now; }});
  }

  std::string Exchange(const std::string& request) {
    RawConnection connection(server->port());
    connection.Send(request);
    return connection.Answer(20s);
  }
  std::string AskForNonce() {
    return BodyOf(Exchange("GET /client/nonce HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  }
  // The status of a signed request that spends the nonce.
  int Spend(const std::string& nonce) {
    const std::string target = fmt::format("/comp/update?nonce={}&ap={}", nonce, publicKey);
    const std::string signature = PercentEncode(ToBase64(Sha256(target + privateKey)));
    return StatusOf(
        Exchange(fmt::format("GET {}&sig={} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", target, signature)));
  }

  const TemporaryFolder folder;
  std::chrono::steady_clock::time_point now{};
  std::vector<std::string> reported;  // read once the server is gone
  std::optional<DevServer> server;
};

TEST_F(DevServerLimits, RefusesABodyPastItsLimitWithoutKeepingIt) {
  Start();
  const std::string megabyte(std::size_t{1} << 20, 'A');
  struct Case {
    const char* name;
    std::string headers;
    std::string piece;
  };
  const std::vector<Case> cases{
      {"a declared length", fmt::format("Content-Length: {}\r\n", 300 * megabyte.size()), megabyte},
      {"chunks", "Transfer-Encoding: chunked\r\n", fmt::format("{:x}\r\n{}\r\n", megabyte.size(), megabyte)},
  };
  for (const Case& sent : cases) {
    SCOPED_TRACE(sent.name);
    RawConnection connection(server->port());
    connection.Send("POST /cs/update HTTP/1.1\r\nHost: 127.0.0.1\r\n" + sent.headers + "\r\n");
    EXPECT_LT(GrowthWhileSending(connection, sent.piece, 300), growthThatWouldHoldTheRequestMB);
    const std::string answer = connection.Answer(20s);
    EXPECT_EQ(StatusOf(answer), 413) << answer.substr(0, 200);
  }
  EXPECT_EQ(StatusOf(Exchange("GET /cs/get HTTP/1.1\r\nContent-Length: 1\r\n\r\nA")), 413)
      << "a GET has no body";
  EXPECT_NE(AskForNonce(), "") << "the server still answers";
}

// Each header is small, but each costs the server far more to keep than its bytes, and workers serve several
// such requests at once.
TEST_F(DevServerLimits, RefusesHeadersPastTheirLimitWithoutKeepingThem) {
  Start();
  std::vector<RawConnection> connections;
  for (int i = 0; i < 8; ++i) {
    connections.emplace_back(server->port()).Send("GET /client/nonce HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  }
  std::string lines;
  for (int i = 0; i < 20000; ++i) lines += "a:b\r\n";
  EXPECT_LT(GrowthWhileSending(connections, lines, 60), growthThatWouldHoldTheRequestMB);
  for (RawConnection& connection : connections) {
    const std::string answer = connection.Answer(20s);
    EXPECT_EQ(StatusOf(answer), 400) << answer.substr(0, 200);
  }
  EXPECT_NE(AskForNonce(), "") << "the server still answers";
}

TEST_F(DevServerLimits, NoncesLapseWithTimeAndWhenTooManyAreOutstanding) {
  Start({.nonceLifetime = 60s, .nonces = 3});
  const std::string kept = AskForNonce();
  EXPECT_EQ(Spend(kept), 200);
  EXPECT_EQ(Spend(kept), 403) << "a nonce is good once";

  const std::string stale = AskForNonce();
  now += 60s;
  EXPECT_EQ(Spend(stale), 403);

  const std::string crowdedOut = AskForNonce();
  std::vector<std::string> newer;
  for (int i = 0; i < 3; ++i) newer.push_back(AskForNonce());
  EXPECT_EQ(Spend(crowdedOut), 403);
  for (const std::string& nonce : newer) EXPECT_EQ(Spend(nonce), 200);
}

// Requests for paths of their own, each as long as a path can be, would otherwise keep a few kilobytes each.
TEST_F(DevServerLimits, TellsRequestsApartByPathForSoManyPathsAndCountsTheRest) {
  Start({.countedPaths = 2});
  for (const char* path : {"/a", "/b", "/c", "/a", "/d"})
    Exchange(fmt::format("GET {} HTTP/1.1\r\n\r\n", path));
  EXPECT_EQ(server->RequestCount(), 5);
  EXPECT_EQ(server->RequestCount("/a"), 2);
  EXPECT_EQ(server->RequestCount("/c"), 0) << "a path past the limit is not kept";
}

TEST_F(DevServerLimits, ReportsAPathWithoutTheControlCharactersThatWouldWorkTheTerminal) {
  Start();
  Exchange("GET /%1b%5b1A%1b%5b2Kforged%07%ff HTTP/1.1\r\n\r\n");
  server.reset();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], R"(GET /\x1b[1A\x1b[2Kforged\x07\xff 403)");
}

TEST_F(DevServerLimits, ClientsThatDripTheirRequestsLeaveRoomForOthers) {
  Start({.requestReading = 1s});
  const std::string answer = [&] {
    // More of them than the server has workers.
    const Drippers drippers(server->port(), std::thread::hardware_concurrency() + 8);
    std::this_thread::sleep_for(300ms);
    RawConnection ordinary(server->port());
    ordinary.Send("GET /client/nonce HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    return ordinary.Answer(10s);
  }();
  EXPECT_EQ(StatusOf(answer), 200);
  EXPECT_NE(BodyOf(answer), "");
}

}  // namespace
}  // namespace rivetta
