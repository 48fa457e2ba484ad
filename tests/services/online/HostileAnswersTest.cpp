/*
 * Gives the game one oversized or malformed answer at a time and checks that it refuses it without
 * a long pause, much memory or a flooded log. A table pairs each answer with the `Client` method
 * that makes the game ask for it. That method starts the exchange and returns an `Outcome`, which
 * `Measure` polls while it steps the game. Several outcomes read state in the client, so the
 * client has to live until the last poll.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <fstream>

#include "services/analytics/AWSFirehoseAnalytics.h"
#include "services/backend/NXFetchTextureIncremental.h"
#include "services/backend/NXServerRequestsBackend.h"
#include "services/backend/messages/NXServerMessages.h"
#include "services/bundles/BundleLoader.h"
#include "services/bundles/DownloadRequests.h"
#include "services/bundles/files/BundleDownload.h"
#include "services/online/TestServer.h"
#include "support/HostileAnswers.h"

namespace rivetta {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t megabyte = 1 << 20;

// What the game went through while it dealt with one answer.
struct Cost {
  double longestStepSeconds = 0;
  double growthMB = 0;
};

// Steps the game until `isOver`. The server runs in this process too, and its copies of the answer count.
Cost Measure(HeadlessGame& game, const std::function<bool()>& isOver) {
  // Without this, the peak of an earlier, larger case would be charged to this one. The temporary
  // stream closes at the end of the statement, so the reset is done before memory is read.
  std::ofstream("/proc/self/clear_refs") << "5";  // starts the high-water mark afresh
  const double before = ResidentMB("VmRSS:");
  Cost cost;
  Clock::time_point lastLook = Clock::now();
  Await(game, "the end of the exchange", [&] {
    const Clock::time_point now = Clock::now();
    // The time between two looks takes in the work done between them, so a step that blocks for
    // 0.7 s shows up as one gap of at least that and fails the limit of 0.5 s.
    cost.longestStepSeconds =
        std::max(cost.longestStepSeconds, std::chrono::duration<double>(now - lastLook).count());
    lastLook = now;
    return isOver();
  });
  cost.growthMB = ResidentMB("VmHWM:") - before;
  return cost;
}

// None while the game is still at it, then whether it refused the answer.
using Outcome = std::function<std::optional<bool>()>;

// Sets one part of the game on the server, and tells the outcome.
class Client {
 public:
  Client(HeadlessGame& game, const std::string& serverUrl) : game(game), bucket(serverUrl + "vorlund_ab/") {}

  // Also serves the nonce and player id cases: a save cannot be fetched without them, so refusing
  // either fails this request.
  Outcome FetchSave() {
    backend().GetCSData(std::make_shared<GetCloudSyncDataRequest>(), Callback());
    return Refusal();
  }
  Outcome FetchMessages() {
    NXServerMessages::instance()->GetMessages(Callback());
    return Refusal();
  }
  Outcome LoadManifest() {
    BundleLoader::instance()->InitUris({bucket}, {});
    const auto request = BundleLoader::instance()->LoadManifest();
    return [request]() -> std::optional<bool> {
      if (!request->IsDone) return std::nullopt;
      return request->IsError;
    };
  }
  // Asks for the room without waiting for the manifest, and judges by the room: a manifest that is
  // turned down has to fail the bundle that depends on it, not leave it pending.
  Outcome LoadRoomThroughManifest() {
    BundleLoader::instance()->InitUris({bucket}, {bucket});
    BundleLoader::instance()->LoadManifest();
    const auto room = BundleLoader::instance()->LoadBundle("room");
    return [room]() -> std::optional<bool> {
      if (!room->IsDone) return std::nullopt;
      return room->IsError;
    };
  }
  Outcome DownloadRoom() {
    const auto download = std::make_shared<BundleDownload>(bucket + "room.zip");
    // Polling is also what moves the download on, so the outcome has to be asked again and again
    // to reach an end.
    return [download]() -> std::optional<bool> {
      if (!download->Poll()) return std::nullopt;
      return download->isError();
    };
  }
  // As a manifest lists it, with a length that no download can have.
  Outcome DownloadListedRoom() {
    const auto request = std::make_shared<DownloadAssetBundleRequest>(
        std::vector{bucket},
        BundleManifest::BundleId{.name = "room", .uriName = "room.zip", .byteLength = -1});
    const auto download = std::make_shared<Routine>(request->Download());
    // Each call runs one step of the routine. The request is captured too, because the routine
    // came from its member and its error flag is read at the end.
    return [request, download]() -> std::optional<bool> {
      if (download->Step()) return std::nullopt;
      return request->isError;
    };
  }
  Outcome FetchPicture() {
    // Shared with the callback, which may run long after this method has returned. It stays empty
    // until then, and a missing texture counts as a refusal.
    const auto result = std::make_shared<std::optional<bool>>();
    NXFetchTextureIncremental::instance()->GetTicketForFetchTexturesQueue(
        {{1, bucket + "face.png"}},
        [result](const auto& results, bool) { *result = !results.at(0).texture; });
    return [result] { return *result; };
  }
  Outcome DeliverAnalytics() {
    auto& client = game.AddRoot("Analytics").AddComponent<AWSFirehoseAnalytics>();
    for (int row = 0; row < 10; ++row) client.model().events.push_back({.dataJSON = "{}"});
    // There is no request to watch here, so the log line marks the end. Events still in the model
    // mean that the answer was not taken as proof of delivery.
    return [this, &client]() -> std::optional<bool> {
      if (game.log.Count("Refused") == 0) return std::nullopt;
      return !client.model().events.empty();
    };
  }

 private:
  static NXServerRequestsBackend& backend() { return *NXServerRequestsBackend::instance(); }

  ServerRequest::OnComplete Callback() {
    return [this](const ServerRequestPtr& request) { finished = request; };
  }
  // Reads the one `finished` slot that `Callback` fills, so a client can follow a single request.
  Outcome Refusal() {
    return [this]() -> std::optional<bool> {
      if (!finished) return std::nullopt;
      return finished->status != RequestStatus::Success;
    };
  }

  HeadlessGame& game;
  const std::string bucket;
  ServerRequestPtr finished;
};

struct HostileAnswer {
  const char* what;
  std::string path;
  std::string body;
  Outcome (Client::*start)();
};

// The message around the id is well formed, which leaves the id itself as the reason to refuse.
std::string IdAnswer(std::string id) {
  return ProtoSerializer::Serialize(ProtoModels::Pid{.pid = std::move(id)});
}

TEST(HostileAnswers, AreRefusedWithOneLineAndNeitherFreezeNorSwellTheGame) {
  const auto save = &Client::FetchSave;
  // Some bodies are too long; others are short but unfold into very many objects. The 4.5 million
  // files take 18 MB, less than the 24 MB refused for length, and the 250,000 messages take 1 MB
  // against 8 MB. The explicit length 4 is needed because those literals contain a zero byte,
  // where the text would otherwise end.
  const HostileAnswer answers[] = {
      {"a nonce of 64 MB", "/client/nonce", std::string(64 * megabyte, 'n'), save},
      {"a nonce that is not a token", "/client/nonce", "a b\r\nX-Forwarded: 1", save},
      {"a player id of 8 MB", "/users/getId", IdAnswer(std::string(8 * megabyte, '7')), save},
      {"a player id that is not a token", "/users/getId", IdAnswer("../7 7"), save},
      {"a cloud save of 24 MB", "/cs/get", std::string(24 * megabyte, '\x0a'), save},
      // Each an empty file of revision 0, within the length that a cloud save may have.
      {"a cloud save of four million files", "/cs/get", Repeated({"\x0a\x02\x10\x00", 4}, 4'500'000), save},
      // Each an empty message with an empty title.
      {"a message list of a quarter of a million messages", "/messages/getMessages",
       Repeated({"\x0a\x02\x0a\x00", 4}, 250'000), &Client::FetchMessages},
      {"a message list of 8 MB", "/messages/getMessages", std::string(8 * megabyte, '\x0a'),
       &Client::FetchMessages},
      {"a manifest of 8 MB", "/vorlund_ab/AssetBundleManifest.bmani", std::string(8 * megabyte, ' '),
       &Client::LoadManifest},
      {"a manifest of 1 MB that lists thirty thousand bundles", "/vorlund_ab/AssetBundleManifest.bmani",
       WideManifest(30'000), &Client::LoadRoomThroughManifest},
      {"a bundle of 40 MB", "/vorlund_ab/room.zip", std::string(40 * megabyte, 'z'), &Client::DownloadRoom},
      {"a bundle of 40 MB that its manifest lists", "/vorlund_ab/room.zip", std::string(40 * megabyte, 'z'),
       &Client::DownloadListedRoom},
      {"a picture of 16 MB", "/vorlund_ab/face.png", std::string(16 * megabyte, 'p'), &Client::FetchPicture},
      {"an answer of 8 MB from the analytics stream", "/", std::string(8 * megabyte, 'x'),
       &Client::DeliverAnalytics},
  };
  for (const HostileAnswer& answer : answers) {
    SCOPED_TRACE(answer.what);
    // All three are new for each case, so no log line or answer carries over. The client goes
    // first at the end, then the game, then the server.
    TestServer server;
    HeadlessGame game(server.setup());
    server->SetAnswer(answer.path, answer.body);
    Client client(game, server->url());
    const Outcome outcome = (client.*answer.start)();
    const Cost cost = Measure(game, [&] { return outcome().has_value(); });
    // Asks once more after the end, so an outcome must give the same result when it is called
    // again.
    EXPECT_EQ(outcome(), true);
    EXPECT_LT(cost.longestStepSeconds, 0.5);
    EXPECT_LT(cost.growthMB, 200);
    EXPECT_EQ(game.log.Count("Refused"), 1);
    // The log may say that an answer was refused, but must not quote how it begins.
    EXPECT_EQ(game.log.Count(answer.body.substr(0, 40)), 0);
  }
}

}  // namespace
}  // namespace rivetta
