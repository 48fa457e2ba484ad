/*
 * Runs the backend client, its caches, request limiter and picture fetcher against a local server
 * that can be told to fail. In most fixture tests a request is given Callback(), and Outcome()
 * then plays the game until that callback has stored the finished request and returns its status.
 * Faults and canned answers are set on the server before the request they are meant for.
 * Restarting the game separates what is held in memory from what is stored on disk.
 */
#include <gmock/gmock.h>

#include "engine/net/SignatureV4.h"
#include "services/backend/NXFetchTextureIncremental.h"
#include "services/backend/NXLeaderboardsPopulation.h"
#include "services/backend/NXRequestCache.h"
#include "services/backend/NXRequestFileCache.h"
#include "services/backend/NXRequestLimitter.h"
#include "services/backend/NXServerRequestsBackend.h"
#include "services/backend/messages/NXServerMessages.h"
#include "services/backend/requests/UrlBuilder.h"
#include "services/online/TestServer.h"

namespace rivetta {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class BackendClient : public testing::Test {
 protected:
  static NXServerRequestsBackend& backend() { return *NXServerRequestsBackend::instance(); }

  // Clearing finished first keeps Outcome() from taking the previous request's result for the new
  // one. There is a single slot, so a request has to be awaited before the next Callback() is
  // made.
  ServerRequest::OnComplete Callback() {
    finished = nullptr;
    return [this](const ServerRequestPtr& request) { finished = request; };
  }
  RequestStatus Outcome() {
    Await(game, "the callback", [this] { return finished != nullptr; });
    return finished->status;
  }
  RequestStatus FetchMessages() {
    NXServerMessages::instance()->GetMessages(Callback());
    return Outcome();
  }
  // Loading a save needs a player id, so on a new client this also asks for one and fills
  // cachedPlayerId(). Several tests use it for that effect.
  RequestStatus FetchSave() {
    backend().GetCSData(std::make_shared<GetCloudSyncDataRequest>(), Callback());
    return Outcome();
  }

  // The game is built from server.setup(), so the server has to come first; it is also destroyed
  // after the game.
  TestServer server;
  HeadlessGame game{server.setup()};
  ServerRequestPtr finished;
};

TEST(Signatures, MatchIndependentlyComputedOnes) {
  // The game's clock starts at a fixed time, 2025-06-01 12:00:00, which is what lets the timestamp
  // and the signatures be compared with literals.
  HeadlessGame game;
  UrlBuilder url("https://host.example/api/");
  url.addPath("cs/update")
      .addParams("n", "a b&é")
      .addParams("c", std::nullopt)
      .addParams("s", -4)
      .addData("Qk9EWQ==");
  // Parameters keep the order in which they were added, with ap and sig at the end. The one
  // without a value is left out and logged, and the data does not appear in the address.
  EXPECT_EQ(url.SignAndToString("pub", "secret"),
            "https://host.example/api/cs/update?timestamp=06%2F01%2F2025%2012%3A00%3A00&run_platform=android"
            "&n=a%20b%26%C3%A9&s=-4&ap=pub&sig=X2Cj6A7ovSFNqr3g8yBJZ8ai7y54dMBy8Jxy7I0HLio%3D");
  EXPECT_EQ(game.log.Count("Problem with key = c"), 1);

  // The headers are passed with x-amz-date first but must be listed in sorted order, host before
  // x-amz-date.
  EXPECT_EQ(
      SignatureV4({"KEYID", "secret", "eu-west-1", "firehose"},
                  {"POST", "/", {{"x-amz-date", "20250601T120000Z"}, {"host", "stream.example"}}, "{}"}),
      "AWS4-HMAC-SHA256 Credential=KEYID/20250601/eu-west-1/firehose/aws4_request, "
      "SignedHeaders=host;x-amz-date, "
      "Signature=5e3e83f3e026a22f71b4e138b4ba522896789d77fb6c43f13cdcae5ea586c8ed");
}

TEST_F(BackendClient, SendsTheCompetitionRequests) {
  const auto update = std::make_shared<UpdateRequest>(3, "Zoë & co", "cz");
  backend().UpdateUser(update, Callback());
  ASSERT_EQ(Outcome(), RequestStatus::Success);
  EXPECT_TRUE(update->response()->success);
  EXPECT_THAT(update->GetUrl(), HasSubstr("&rank2=0&lv=1&n=Zo%C3%AB%20%26%20co&s=0&ap="));
  // UpdateUser has already given this object a nonce and used it up. ExecuteRequest sends the
  // object again as it is, so the server turns it down.
  backend().ExecuteRequest(update, Callback());
  EXPECT_EQ(Outcome(), RequestStatus::Error) << "a nonce is good once";

  const auto positions = std::make_shared<GetPlayerPositionsRequest>();
  positions->AddData({.players = {{.playerId = "7"}, {.playerId = "8"}}});
  backend().GetPlayerPositionList(positions, Callback());
  ASSERT_EQ(Outcome(), RequestStatus::Success);
  EXPECT_EQ(positions->response()->players.at(1).playerId, "8");

  backend().GetPrizes(std::make_shared<GetPrizesRequest>(), Callback());
  EXPECT_EQ(Outcome(), RequestStatus::Error) << "it has no address";
  // The id is asked for once and then reused by the later requests.
  EXPECT_EQ(server->RequestCount("users/getId"), 1);
}

TEST_F(BackendClient, IsRefusedWithAnotherKey) {
  // This turns "test-private" into "fake-private" without changing its length. If the text were
  // absent, find() would return npos and replace() would throw. The restart makes the client take
  // up the changed settings.
  game.setup.settings.replace(game.setup.settings.find("test-private"), 4, "fake");
  game.Restart();
  backend().ExecuteGetPlayerId(Callback());
  EXPECT_EQ(Outcome(), RequestStatus::Error);
  EXPECT_EQ(finished->errorMessage, "The signature is wrong");
}

TEST_F(BackendClient, CachesMessagesForTenMinutesButNeverGarbage) {
  // The failed fetch must not be cached, so the next one goes to the server again and the count
  // reaches 2.
  server->SetFault(Fault::Garbage, "messages");
  EXPECT_EQ(FetchMessages(), RequestStatus::Error);
  EXPECT_EQ(game.log.Count("failed to load"), 1);

  server->SetFault(Fault::None);
  EXPECT_EQ(FetchMessages(), RequestStatus::Success) << "an empty list is an answer of no bytes";
  // After 9 minutes the answer still comes from the cache and the count stays at 2. Two more
  // minutes make 11, past the ten-minute limit, so a third request goes out.
  game.Step(1, 9 * 60);
  EXPECT_EQ(FetchMessages(), RequestStatus::Success);
  EXPECT_EQ(server->RequestCount("messages"), 2);
  game.Step(1, 120);
  EXPECT_EQ(FetchMessages(), RequestStatus::Success);
  EXPECT_EQ(server->RequestCount("messages"), 3);
  // Counts cannot be negative, so a sum of 0 means that neither the id nor the public key was
  // logged.
  EXPECT_EQ(game.log.Count(backend().cachedPlayerId()) + game.log.Count(TestServer::publicKey), 0);
}

TEST_F(BackendClient, FallsBackOnTheLastKnownIdUntilItIsReset) {
  ASSERT_EQ(FetchSave(), RequestStatus::Success);
  const std::string id = backend().cachedPlayerId();
  // The restart drops what was in memory, so the id returned while offline has to come from
  // storage. Other requests are still not sent without a network, even though the id is known.
  game.Restart();
  game.desktop->forcedNetworkAvailability = false;

  backend().ExecuteGetPlayerId(Callback());
  ASSERT_EQ(Outcome(), RequestStatus::Success);
  EXPECT_EQ(finished->GetResponse<ProtoModels::Pid>()->pid, id);
  EXPECT_EQ(FetchSave(), RequestStatus::NotSent);

  // With the stored id gone there is nothing to fall back on, and the same call now reports the
  // missing connection.
  backend().ResetCache();
  backend().ExecuteGetPlayerId(Callback());
  EXPECT_EQ(Outcome(), RequestStatus::Error);
  EXPECT_EQ(finished->errorMessage, "Not Connected to internet! Please connect and try again");
}

TEST_F(BackendClient, ForgetsAStoredIdThatCannotTravelInAnAddress) {
  int refusals = 0;
  // The long one is no longer than a file may be, which would be damage rather than an id.
  for (const std::string& stored : {std::string("7 7&x=../"), std::string(1 << 20, '7')}) {
    // Setting the id does not check it. The refusal comes after the restart, when the stored id is
    // read back.
    backend().SetCachedPlayerId(stored);
    game.Restart();
    EXPECT_EQ(backend().cachedPlayerId(), "");
    // The log keeps its lines across restarts, so the expected count grows from 1 to 2.
    EXPECT_EQ(game.log.Count("Refused the stored player id"), ++refusals);
    ASSERT_EQ(FetchSave(), RequestStatus::Success);
    EXPECT_TRUE(IsServerToken(backend().cachedPlayerId()));
  }
}

TEST_F(BackendClient, SendsNothingAfterAnIdAnswerWithoutAnId) {
  // The request for an id succeeds but brings no id, so the save request that depends on it must
  // not reach the server.
  server->SetAnswer("/users/getId", "");
  EXPECT_EQ(FetchSave(), RequestStatus::NotSent);
  EXPECT_EQ(server->RequestCount("cs/get"), 0);
}

TEST_F(BackendClient, GivesUpAfterFifteenSecondsAndThenTellsWhoeverWaits) {
  server->SetFault(Fault::Silence);
  const auto nonce = std::make_shared<NonceRequest>();
  // The request starts without a callback and the waiter is added while it is in flight, so this
  // also covers joining a request late.
  backend().ExecuteRequest(nonce, nullptr);
  backend().CallWhenRequestComplete(nonce, Callback());
  // 14.9 seconds is just short of the limit, and the next 0.2 go past it to 15.1.
  game.StepSeconds(14.9f);
  EXPECT_EQ(finished, nullptr);
  game.StepSeconds(0.2f);
  EXPECT_EQ(finished, nonce);
  EXPECT_EQ(nonce->status, RequestStatus::Error);
  EXPECT_EQ(game.log.Count("TIMEOUT"), 2);
}

TEST_F(BackendClient, UsesTheFileCacheOnlyAfterAFailureWhenAskedTo) {
  // A new request is made on each call, so a repeated nonce can only come from the file and not
  // from an old object.
  const auto fetchNonce = [this] {
    const auto request = std::make_shared<NonceRequest>();
    request->cache = CacheStategy::CacheToFile;
    request->cacheGetStrategy = CacheGetStrategy::GetFromCacheOnlyIfRequestFails;
    backend().ExecuteRequest(request, Callback());
    return Outcome() == RequestStatus::Success ? *request->GetResponse<std::string>() : "failed";
  };
  const std::string first = fetchNonce();
  const std::string second = fetchNonce();
  // Different nonces show that the server was asked both times although the first answer was
  // already stored.
  EXPECT_NE(first, second);
  game.Restart();
  server.Stop();
  // With the server stopped the file answers, and it holds the later nonce because a newer success
  // replaces the older one. Six hours later that entry has expired too.
  EXPECT_EQ(fetchNonce(), second);
  game.clock->Advance(6h);
  EXPECT_EQ(fetchNonce(), "failed");
}

TEST(RequestCaches, DifferAtTheInstantOfExpiry) {
  HeadlessGame game;
  NXRequestCache::instance().Put("key", 5, 1min);
  // Putting an empty value does not overwrite the entry, so the 5 is still there below.
  NXRequestCache::instance().Put("key", {}, 1min);
  NXRequestFileCache::instance().Put("key", "five", 1min);
  game.clock->Advance(1min);
  // Asking for the wrong type gives nothing and leaves the entry in place. At exactly one minute
  // the memory cache still returns its value, while the file cache already treats its own as
  // expired.
  EXPECT_EQ(NXRequestCache::instance().Get<std::string>("key"), std::nullopt);
  EXPECT_EQ(NXRequestCache::instance().Get<int>("key"), 5);
  EXPECT_EQ(NXRequestFileCache::instance().Get("key"), std::nullopt);
}

TEST_F(BackendClient, LimiterRunsFourAtATimeAndForgetsTheWithdrawn) {
  // Silence keeps the running requests open, so the number at work can be counted before any of
  // them ends.
  server->SetFault(Fault::Silence);
  NXRequestLimitter& limiter = *NXRequestLimitter::instance();
  std::vector<int> ended;
  for (int i = 0; i < 6; ++i) {
    const auto request = std::make_shared<NonceRequest>();
    request->groupId = limiter.GetGroupId();
    request->onComplete = [&](const ServerRequestPtr& done) { ended.push_back(done->groupId); };
    limiter.Add(request);
  }
  game.Step(3);
  EXPECT_EQ(WebRequest::activeCount(), 4);
  // Groups are numbered from 0, so 1 is among the four running and 5 is still waiting. Neither may
  // report completion, which leaves 0, 2, 3 and 4 in any order.
  limiter.StopRequestsWithGroup(1);
  limiter.StopRequestsWithGroup(5);
  server->SetFault(Fault::None);
  PlayFor(game, 1);
  EXPECT_THAT(ended, testing::UnorderedElementsAre(0, 2, 3, 4));
}

TEST_F(BackendClient, FillsALeaderboardOnePlayerAfterTheOther) {
  auto& tool = game.AddRoot("Tool").AddComponent<NXLeaderboardsPopulation>();
  tool.startPid = 10;
  tool.endPid = 12;
  bool isDone = false;
  tool.UpdateLeaderboards([&] { isDone = true; });
  Await(game, "the last player", [&] { return isDone; });
  // The range includes both ends: players 10, 11 and 12 make three updates. Afterwards currentPid
  // is back at -1.
  EXPECT_EQ(game.log.Count("Update success Success"), 3);
  EXPECT_EQ(tool.currentPid, -1);
}

TEST_F(BackendClient, FetchesPicturesInIncrementsAndSkipsAStoppedTicket) {
  using Fetcher = NXFetchTextureIncremental;
  Bitmap(3, 2).SavePng(server.folder.path / "vorlund_ab/face.png");
  // Nine copies of one picture and a missing one make ten entries, delivered in increments of 4, 4
  // and 2. The last increment is "1/2" because the missing picture yields a null texture.
  std::vector<Fetcher::TextureRequest> list(9, {1, server->url() + "vorlund_ab/face.png"});
  list.push_back({2, server->url() + "vorlund_ab/missing.png"});

  std::vector<std::string> calls;
  const auto note = [&](const std::vector<Fetcher::TextureResult>& results, bool isDone) {
    const auto loaded =
        std::ranges::count_if(results, [](const auto& result) { return result.texture != nullptr; });
    calls.push_back(fmt::format("{}/{}{}", loaded, results.size(), isDone ? " done" : ""));
  };
  Fetcher& fetcher = *Fetcher::instance();
  fetcher.GetTicketForFetchTexturesQueue(list, note);
  // The ticket is stopped before the game takes a step, so note is never called for it. The empty
  // list after it still gets one final call, "0/0 done".
  fetcher.StopRequest(fetcher.GetTicketForFetchTexturesQueue(list, note));
  fetcher.GetTicketForFetchTexturesQueue({}, note);
  PlayFor(game, 1);
  EXPECT_THAT(calls, ElementsAre("4/4", "4/4", "1/2 done", "0/0 done"));
  // The four requests of the first increment go out together, before any of them could fill the
  // cache.
  EXPECT_EQ(server->RequestCount("face.png"), 4) << "the later ones come from the cache";
}

TEST_F(BackendClient, OnlyTheLenientChainGoesOnWithoutANonce) {
  // Deriving from both types lets the chain fill in the player id and hand over the nonce through
  // SetNonce().
  struct Probe : NXServerPlayerMessages, NonceSetRequest {
    void SetNonce(const std::string& given) override { nonce = given; }
    std::string nonce;
  };
  const auto answered = std::make_shared<Probe>();
  backend().ExecuteRequestAllInterfacesRequest(answered, Callback());
  EXPECT_EQ(Outcome(), RequestStatus::Success);
  EXPECT_EQ(answered->pid, backend().cachedPlayerId());
  EXPECT_NE(answered->nonce, "");

  // The fault is limited to the nonce address, so the final request itself can still succeed. The
  // strict chain stops before sending it, while the lenient one sends it without a nonce.
  server->SetFault(Fault::Status500, "nonce");
  backend().ExecuteRequestWithNonce(std::make_shared<Probe>(), Callback());
  EXPECT_EQ(Outcome(), RequestStatus::NotSent);
  backend().ExecuteRequestAllInterfacesRequest(std::make_shared<Probe>(), Callback());
  EXPECT_EQ(Outcome(), RequestStatus::Success);
}

TEST(MessageAttachments, GoToTheDefaultHandlerWithoutAConfiguration) {
  HeadlessGame game(
      {.replacements = {{"NXServerAssets/NXMessageHandlerConfig", "null"}}, .isDeveloperMode = true});
  game.log.ExpectError("No message config defined");
  NXServerMessages& messages = *NXServerMessages::instance();
  int executed = 0;
  messages.onMessageExecuted.Connect(messages, [&] { ++executed; });
  messages.ExecuteMessageAttachment("gift", {});
  EXPECT_EQ(game.log.Count("Default message"), 1);
  EXPECT_EQ(executed, 1);
}

}  // namespace
}  // namespace rivetta
