// The development server against clients that would take it down: long bodies, long or broken heads and
// framing, hoarded nonces and requests that arrive a byte at a time.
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
// Below the 300 MiB that the body test offers, so a server that kept such a body would go over it.
// Client and server share this process, so some growth of their own has to fit under it.
constexpr double growthThatWouldHoldTheRequestMB = 200;

class DevServerLimits : public testing::Test {
 protected:
  // Called by each test first, with the limits it is about. The callbacks capture the fixture, so
  // the server must not outlive it.
  void Start(DevServer::Limits limits = {}) {
    server.emplace(DevServer::Options{
        .folder = folder.path,
        .settings =
            Json::Object{{"backend", Json::Object{{"publicKey", publicKey}, {"privateKey", privateKey}}}},
        .report = [this](const std::string& line) { reported.push_back(line); },
        .limits = limits,
        .clock = [this] { return now; }});
  }

  // Uses a new connection for the request. `from` lets one test play several clients, since the
  // server caps nonces by address.
  std::string Exchange(const std::string& request, const char* from = "127.0.0.1") {
    RawConnection connection(server->port(), from);
    connection.Send(request);
    return connection.Answer(20s);
  }
  std::string AskForNonceAnswer(const char* from) {
    return Exchange("GET /client/nonce HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", from);
  }
  std::string AskForNonce(const char* from = "127.0.0.1") { return BodyOf(AskForNonceAnswer(from)); }
  // The status of a signed request that spends the nonce.
  int Spend(const std::string& nonce) {
    const std::string target = fmt::format("/comp/update?nonce={}&ap={}", nonce, publicKey);
    const std::string signature = PercentEncode(ToBase64(Sha256(target + privateKey)));
    return StatusOf(
        Exchange(fmt::format("GET {}&sig={} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", target, signature)));
  }

  const TemporaryFolder folder;
  // The server's clock stands still unless a test moves it, so nonces can lapse without waiting.
  // The deadline for reading a request runs on real time all the same: tests that rely on it leave
  // this alone.
  std::chrono::steady_clock::time_point now{};
  std::vector<std::string> reported;  // read once the server is gone
  // Optional so that a test can choose the limits first and end the server early. Declared last,
  // so it is destroyed before the folder, the clock and the list that it uses.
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
  // The framing is honest in both cases, which leaves size as the reason to refuse. The declared
  // length matches the 300 pieces sent, and each chunk announces 100000 in hexadecimal, which is
  // 1,048,576 bytes.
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
  // None of the eight heads has its closing blank line, so the server is still reading all of them
  // when the flood starts.
  std::vector<RawConnection> connections;
  for (int i = 0; i < 8; ++i) {
    connections.emplace_back(server->port()).Send("GET /client/nonce HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  }
  std::string lines;
  // One piece is 20,000 headers in 100,000 bytes. Even if all eight connections got sixty pieces,
  // the text would come to 48 MB, so going past the bound takes headers that are kept at a higher
  // cost than their text.
  for (int i = 0; i < 20000; ++i) lines += "a:b\r\n";
  EXPECT_LT(GrowthWhileSending(connections, lines, 60), growthThatWouldHoldTheRequestMB);
  for (RawConnection& connection : connections) {
    const std::string answer = connection.Answer(20s);
    EXPECT_EQ(StatusOf(answer), 431) << answer.substr(0, 200);
  }
  EXPECT_NE(AskForNonce(), "") << "the server still answers";
}

// Each is answered while the client holds the connection open, long before the deadline for reading it.
TEST_F(DevServerLimits, AnswersAnOverlongHeadOrABrokenChunkAtOnce) {
  // Five seconds is well over the one second allowed below, so an answer that came from the
  // deadline would fail the test.
  Start({.requestReading = 5s});
  const std::string longLine(9000, 'a');
  const std::string post =
      "POST /cs/update HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
  std::string headers = "GET /client/nonce HTTP/1.1\r\n";
  while (headers.size() < (std::size_t{70} << 10)) headers += "a:b\r\n";
  // The line end counts towards the limit: 26 characters here, 8,155 of padding and the 11 of "
  // HTTP/1.1\r\n" make exactly 8,192, which still passes.
  const std::string requestLineAtItsLimit = "GET /client/nonce?padding=";
  struct Case {
    const char* name;
    std::string sent;
    int status;
  };
  // The status tells which rule was broken: 414 for the request line, 431 for the headers, 400 for
  // framing that cannot be read and 413 for a readable size that is too large. The cases "still
  // coming" lack their line end or blank line, so the limit has to act on what has arrived so far.
  const std::vector<Case> cases{
      {"a request line of 64 KiB", "GET /" + std::string(64 << 10, 'a') + " HTTP/1.1\r\n\r\n", 414},
      {"a long request line, still coming", "GET /" + longLine, 414},
      {"a request line of 8 KiB with its line end",
       requestLineAtItsLimit + std::string(8192 - requestLineAtItsLimit.size() - 11, 'a') +
           " HTTP/1.1\r\n\r\n",
       200},
      {"a long header line", "GET /client/nonce HTTP/1.1\r\nX: " + longLine + "\r\n\r\n", 431},
      {"many headers, still coming", headers, 431},
      {"a negative chunk size", post + "-5\r\nhello\r\n0\r\n\r\n", 400},
      {"a chunk size with a prefix", post + "0x5\r\nhello\r\n0\r\n\r\n", 400},
      {"a chunk longer than its size", post + "5\r\nhello!\r\n0\r\n\r\n", 400},
      // What "-5" reads as, with only hexadecimal digits.
      {"a chunk size past the body's limit", post + "FFFFFFFFFFFFFFFB\r\nhello\r\n0\r\n\r\n", 413},
      // Read in full, and then refused for its signature.
      {"chunks with an extension", post + "5 ;a=b\r\nhello\r\nA\r\n0123456789\r\n0\r\n\r\n", 403},
  };
  for (const Case& sent : cases) {
    SCOPED_TRACE(sent.name);
    RawConnection connection(server->port());
    const auto start = std::chrono::steady_clock::now();
    connection.Send(sent.sent);
    const std::string answer = connection.Answer(10s);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_EQ(StatusOf(answer), sent.status) << answer.substr(0, 200);
  }
}

TEST_F(DevServerLimits, AnswersHeadersThatDoNotEndInTime) {
  Start({.requestReading = 300ms});
  // Neither case holds the blank line with carriage returns that ends a head. Bare line feeds do
  // not count as one, so the server waits for more until the 300 ms are over and then answers
  // instead of just hanging up.
  const std::vector<std::pair<const char*, const char*>> cases{
      {"headers still coming", "GET /client/nonce HTTP/1.1\r\nHost: 127.0.0.1\r\n"},
      {"headers that end with bare line feeds", "GET /client/nonce HTTP/1.1\r\nHost: 127.0.0.1\n\n"},
  };
  for (const auto& [name, sent] : cases) {
    SCOPED_TRACE(name);
    RawConnection connection(server->port());
    connection.Send(sent);
    EXPECT_EQ(StatusOf(connection.Answer(10s)), 400);
  }
}

TEST_F(DevServerLimits, NoncesLapseWithTimeAndWhenTooManyAreOutstanding) {
  Start({.nonceLifetime = 60s, .nonces = 3});
  const std::string kept = AskForNonce();
  EXPECT_EQ(Spend(kept), 200);
  EXPECT_EQ(Spend(kept), 403) << "a nonce is good once";

  const std::string stale = AskForNonce();
  // Exactly the lifetime, so a nonce is already refused at the age of 60 s, not just after it.
  now += 60s;
  EXPECT_EQ(Spend(stale), 403);

  const std::string crowdedOut = AskForNonce();
  std::vector<std::string> newer;
  // With room for three, the third of these is the fourth outstanding nonce and pushes out the
  // oldest.
  for (int i = 0; i < 3; ++i) newer.push_back(AskForNonce());
  EXPECT_EQ(Spend(crowdedOut), 403);
  for (const std::string& nonce : newer) EXPECT_EQ(Spend(nonce), 200);
}

TEST_F(DevServerLimits, AFloodOfNoncesFromOneAddressLeavesOtherAddressesTheirs) {
  Start({.noncesPerAddress = 2, .nonces = 4});
  const std::string waiting = AskForNonce("127.0.0.2");
  std::vector<std::string> flood;
  // The flood never holds more than two places, so after twelve requests its last two nonces
  // remain beside the waiting one: three of the four places.
  for (int i = 0; i < 12; ++i) flood.push_back(AskForNonce("127.0.0.1"));
  EXPECT_EQ(Spend(waiting), 200);
  EXPECT_EQ(Spend(flood.front()), 403) << "the flood crowds out its own";
  EXPECT_EQ(Spend(flood.back()), 200);
}

TEST_F(DevServerLimits, RefusesNewNoncesWhileTheTableIsFullAndKeepsTheWaitingOnes) {
  Start({.noncesPerAddress = 2, .nonces = 4});
  // Fills all four places while no address goes over its cap of two.
  const std::vector<std::string> waiting{AskForNonce("127.0.0.2"), AskForNonce("127.0.0.3"),
                                         AskForNonce("127.0.0.4"), AskForNonce("127.0.0.4")};
  // This address has no nonce of its own to give up, and those of others are not taken for it.
  const std::string refused = AskForNonceAnswer("127.0.0.5");
  EXPECT_EQ(StatusOf(refused), 503) << refused;
  // The new nonce replaces `waiting[2]`, the older of this address's two, so the table stays at
  // four. That is why `waiting[2]` is refused below.
  EXPECT_EQ(StatusOf(AskForNonceAnswer("127.0.0.4")), 200)
      << "an address at its cap takes the place of its own oldest";
  EXPECT_EQ(Spend(waiting[0]), 200);
  EXPECT_EQ(Spend(waiting[1]), 200);
  EXPECT_EQ(Spend(waiting[2]), 403);
  EXPECT_EQ(StatusOf(AskForNonceAnswer("127.0.0.5")), 200) << "once nonces are used, there is room again";
}

// Requests for paths of their own, each as long as a path can be, would otherwise keep a few kilobytes each.
TEST_F(DevServerLimits, TellsRequestsApartByPathForSoManyPathsAndCountsTheRest) {
  Start({.countedPaths = 2});
  // "/a" and "/b" take the two places. "/c" and "/d" add to the total of five but get no count of
  // their own, while the second "/a" still finds its place.
  for (const char* path : {"/a", "/b", "/c", "/a", "/d"})
    Exchange(fmt::format("GET {} HTTP/1.1\r\n\r\n", path));
  EXPECT_EQ(server->RequestCount(), 5);
  EXPECT_EQ(server->RequestCount("/a"), 2);
  EXPECT_EQ(server->RequestCount("/c"), 0) << "a path past the limit is not kept";
}

TEST_F(DevServerLimits, ReportsAPathWithoutTheControlCharactersThatWouldWorkTheTerminal) {
  Start();
  // Decoded, the path moves the cursor up a line, erases that line and writes "forged" over it,
  // then rings the bell. The last byte, 0xff, is not valid UTF-8 and has to be escaped too.
  Exchange("GET /%1b%5b1A%1b%5b2Kforged%07%ff HTTP/1.1\r\n\r\n");
  // Ends the server before `reported` is read, so that nothing can still be adding to it.
  server.reset();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], R"(GET /\x1b[1A\x1b[2Kforged\x07\xff 403)");
}

TEST_F(DevServerLimits, ClientsThatDripTheirRequestsLeaveRoomForOthers) {
  Start({.requestReading = 1s});
  // The answer is formed before the lambda's locals are destroyed, so the drippers are still at
  // work when it arrives.
  const std::string answer = [&] {
    // More of them than the server has workers.
    const Drippers drippers(server->port(), std::thread::hardware_concurrency() + 8);
    // Gives the drippers time to connect and occupy the server before the ordinary client asks.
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
