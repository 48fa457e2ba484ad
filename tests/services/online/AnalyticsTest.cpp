/*
 * Runs the analytics client inside a headless game and checks the rows it builds, queues, sends
 * and keeps. An event's Send() puts a JSON row at the end of the client's model, where the fixture
 * reads it with lastRow() and waiting(); moving game time forward then lets the client post the
 * queue to the local server. Changes to game.setup are followed by another Launch(), which
 * restarts the game and adds a new client. Two tests need no server: one for the JSON writer and
 * one for the stage statistics.
 */
#include <gmock/gmock.h>

#include "app/runtime/NXUID.h"
#include "engine/data/Records.h"
#include "engine/net/WebRequest.h"
#include "services/analytics/AWSFirehoseAnalytics.h"
#include "services/analytics/MetaEvents.h"
#include "services/analytics/StagesAnalyticsDB.h"
#include "services/online/TestServer.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;

class AnalyticsClient : public testing::Test {
 protected:
  AnalyticsClient() { Launch(); }

  // The client pointer is replaced here because the component of the earlier run belongs to a game
  // that has been restarted. The step lets the new client start, which leaves a session_start row
  // in its queue.
  void Launch() {
    game.Restart();
    client = &game.AddRoot("Analytics").AddComponent<AWSFirehoseAnalytics>();
    game.Step();
  }
  // Rows that are nothing but their number.
  void Queue(int count) {
    // Resetting first drops rows such as session_start, so exactly count rows wait and the first
    // one is "0".
    client->ResetModel();
    for (int i = 0; i < count; ++i)
      client->model().events.push_back({.time = i, .dataJSON = std::to_string(i)});
    client->Save();
  }
  std::size_t waiting() const { return client->model().events.size(); }
  // The queue must not be empty, since back() on an empty container is undefined.
  std::string lastRow() const { return *client->model().events.back().dataJSON; }

  // The server is declared before the game because the game is built from server.setup(), and
  // members are destroyed in reverse, so the server outlives the game that talks to it.
  TestServer server;
  HeadlessGame game{server.setup()};
  AWSFirehoseAnalytics* client = nullptr;
};

TEST(AnalyticsRecord, KeepsTheOrderOfItsMembersAndWritesThemSafely) {
  HeadlessGame game;
  // A creation time of 0 comes out below as the install_timestamp -2147483648, the smallest 32-bit
  // integer.
  NXPlayerSettings::instance().model.creationTime = 0;
  MonetizationEvent record;
  record.AddAttribute("b", "first");
  record.AddAttribute("a", "\"é<'\n");
  // Setting "b" again replaces its value but keeps its place, so "b":"second" still comes before
  // "a". The empty attribute and the missing price leave nothing in the JSON.
  record.AddAttribute("b", "second");
  record.AddAttribute("ignored", "");
  record.SetItemPriceFormatted(std::nullopt);
  // The values cover the number formats: -5.0 loses its fraction, 0.99f shows the float's error at
  // 15 digits, 2.5e-5 is written out and 2e-6 gets an exponent.
  for (const auto& [name, value] :
       {std::pair{"whole", -5.0}, {"price", 0.99f}, {"small", 2.5e-5}, {"tiny", 2e-6}})
    record.AddMetric(name, value);

  game.log.ExpectError("attribute key is null ItemPriceFormatted");
  EXPECT_THAT(record.SerializeToJSON(),
              EndsWith(R"("event_timestamp":"2025-06-01 12:00:00","platform":"Linux","b":"second",)"
                       R"("a":"\"é\u003c\u0027\n"},"metrics":{"install_timestamp":-2147483648,"whole":-5,)"
                       R"("price":0.990000009536743,"small":0.000025,"tiny":2E-06}})"));
}

// A designer's statistics: a stage's entry is found by its index, the first of them, and made only when it
// is missing.
TEST(StagesAnalyticsDB, FindsAStagesFirstEntryAndMakesOnlyAMissingOne) {
  // Both entries have index 4, but just the first has a move, so the checks can tell which one was
  // found.
  auto statistics = ParseRecord<StagesAnalyticsDB>(
      R"({"stages": [{"stageIndex": 4, "moves": [{"passed": "NotPassed", "moves": 12}]}, {"stageIndex": 4}]})",
      "statistics");
  ASSERT_EQ(statistics.GetStageData(4), &statistics.stages[0]);
  EXPECT_EQ(statistics.GetStageData(4)->moves.at(0).passed, StagesAnalyticsDB::PassedType::NotPassed);
  EXPECT_EQ(statistics.GetStageData(5), nullptr);
  EXPECT_EQ(&statistics.GetOrCreateStageData(4), &statistics.stages[0]);

  StagesAnalyticsDB::StageData& made = statistics.GetOrCreateStageData(5);
  EXPECT_EQ(made.stageIndex, 5);
  EXPECT_TRUE(made.moves.empty() && made.playedData.empty());
  // Asking for 5 again finds the entry just appended, so the size stays at the two parsed entries
  // plus one.
  EXPECT_EQ(&statistics.GetOrCreateStageData(5), &statistics.stages.back());
  EXPECT_EQ(statistics.stages.size(), 3u);
}

TEST_F(AnalyticsClient, TurnsEachEventIntoItsRecord) {
  // Going from 1 life to 5 buys 4, which is the context, and 4 lives at 20 coins make the
  // spent_amount of 80.
  Analytics::LivesRefillBoughtEvent(1, 5, {.pricePerLife = {.cost = 20}}).Send();
  EXPECT_THAT(lastRow(), HasSubstr(R"("currency_type":"coins","context":"4"})"));
  EXPECT_THAT(lastRow(), EndsWith(R"("stages_passed":0,"total_iap_num":0,"spent_amount":80}})"));

  Analytics::RoomItemBoughtEvent({"Kitchen", "Table", "oak"}, {2, CurrencyType::diamonds}, 6).Send();
  EXPECT_THAT(lastRow(),
              HasSubstr(R"("diamonds","context":"oak","item_id":"Table","event_place":"Kitchen"})"));
  EXPECT_THAT(lastRow(), EndsWith(R"("spent_amount":2,"moves_played":6}})"));

  Analytics::RateDialog(2, true, false).Send();
  EXPECT_THAT(lastRow(), HasSubstr(R"("context":"like")"));

  // Neither a purchase without a product nor a stage start without a stage may add a row, so the
  // count must not move.
  const std::size_t before = waiting();
  Analytics::IAPEvent({}, nullptr, "token").Send();
  game.log.ExpectError("ERROR IN DELEGATE");
  Analytics::StageStartedEvent(nullptr).Send();
  EXPECT_EQ(waiting(), before);
}

TEST_F(AnalyticsClient, LogsALargePurchaseInDeveloperModeWholeButWithoutItsTokenOrThePrivateId) {
  game.setup.isDeveloperMode = true;
  // The price is a million times the ItemPrice of 3000 expected below, and it is too large for a
  // signed 32-bit integer.
  game.setup.settings =
      R"({"simulatedStore": {"currencyCode": "JPY", "prices": {"coins_1000": 3000000000}}})";
  Launch();
  Analytics::IAPEvent({true, "coins_1000"}, InAppBackend::FindInAppForId("coins_1000"), "secret-token")
      .Send();
  EXPECT_THAT(lastRow(), HasSubstr(R"("purchase_token":"secret-token","context":"no_check")"));
  EXPECT_THAT(lastRow(), HasSubstr(R"("ItemPrice":3000,)"));
  // One step empties the queue into the log. The queued row held the purchase token, while the
  // logged one must show the rest in full without it.
  game.Step();
  EXPECT_EQ(waiting(), 0u);
  EXPECT_EQ(game.log.Count("_monetization.purchase"), 1);
  EXPECT_EQ(game.log.Count(R"("ItemPrice":3000,)"), 1) << "the row is cut";
  EXPECT_EQ(game.log.Count("secret-token"), 0);
  EXPECT_EQ(game.log.Count(NXUIDPrivate::InstallId()), 0);
}

TEST_F(AnalyticsClient, StartsASessionOnlyAfterMoreThanThirtySecondsAway) {
  // The clock moves while the world is paused, so the client sees the whole absence when it
  // resumes.
  const auto leaveFor = [this](TimeSpan absence) {
    game.world().SetPaused(true);
    game.clock->Advance(absence);
    game.world().SetPaused(false);
  };
  const std::string session = client->sessionID();
  const int number = client->sessionNum();
  // Exactly 30 seconds still belongs to the old session; half a second more gives a new id and the
  // next number.
  leaveFor(30s);
  EXPECT_EQ(client->sessionID(), session);
  EXPECT_THAT(lastRow(), HasSubstr("application_pause_false"));
  leaveFor(30500ms);
  EXPECT_NE(client->sessionID(), session);
  EXPECT_EQ(client->sessionNum(), number + 1);
  EXPECT_THAT(lastRow(), HasSubstr("session_start"));
}

TEST_F(AnalyticsClient, SendsAFewRowsAfterFiveSecondsInAscii) {
  Analytics::RoomItemChangedEvent({"Café", "Table", "oak"}).Send();
  EXPECT_THAT(lastRow(), HasSubstr("Café"));
  PlayFor(game, 4.8f);
  // Not even the identity or the credentials are asked for before the five seconds are over.
  EXPECT_EQ(server->RequestCount(), 0);
  PlayFor(game, 0.4f);
  EXPECT_EQ(waiting(), 0u);
  ASSERT_THAT(server.analyticsTypes(), testing::ElementsAre("session_start", "room_item_changed_event"));
  // The queued row keeps its "é"; it becomes "?" on the way to the server. Row 0 is the
  // session_start from Launch().
  EXPECT_EQ(server.analyticsRows()[1]["attributes"]["event_place"], Json("Caf?"));
}

TEST_F(AnalyticsClient, SendsManyRowsAtOnceInBatchesOfAHundred) {
  // 250 rows make batches of 100, 100 and 50, and they leave within 0.2 seconds instead of waiting
  // for five.
  Queue(250);
  PlayFor(game, 0.2f);
  EXPECT_EQ(server.analyticsRows().size(), 250u);
  EXPECT_EQ(server->RequestCount(), 2 + 3) << "the identity, the credentials and three batches";
}

TEST_F(AnalyticsClient, KeepsRowsUntilTheStreamConfirmsThem) {
  Queue(10);
  PlayFor(game, 0.1f);
  // Queue() replaces whatever is left of the first ten, so exactly ten rows meet the fault.
  Queue(10);
  server->SetFault(Fault::Overloaded);
  PlayFor(game, 0.1f);
  // The overloaded stream confirms row 0 and four others. The five it refused stay, with row 1 now
  // in front.
  ASSERT_EQ(waiting(), 5u);
  EXPECT_EQ(client->model().events.front().dataJSON, "1");

  for (const Fault fault : {Fault::Status500, Fault::Garbage, Fault::CutOff}) {
    server->SetFault(fault);
    PlayFor(game, 11);
    EXPECT_EQ(waiting(), 5u) << EnumName(fault);
  }
  EXPECT_LT(server->RequestCount(), 20) << "it pauses after a failure";

  // With no answer the batch stays in flight, and the restart abandons it. The new client must
  // find the same rows again, so a row may leave the saved queue only once it is confirmed.
  server->SetFault(Fault::Silence);
  game.StepSeconds(11);
  ASSERT_EQ(WebRequest::activeCount(), 1);
  Launch();
  EXPECT_EQ(client->model().events.front().dataJSON, "1") << "a batch in flight outlasts the run";
}

TEST_F(AnalyticsClient, WithoutAPoolOnlyTrimsItsQueue) {
  game.setup.settings = "";
  Launch();
  // One row above a thousand costs the oldest hundred: rows 0 to 99 go, 901 remain and "100" is in
  // front.
  Queue(1001);
  game.Step();
  EXPECT_EQ(waiting(), 901u);
  EXPECT_EQ(client->model().events.front().dataJSON, "100");

  // The disk is set to fail from its next use, so a single access in these 11 seconds would show
  // in hasFailed().
  game.disk->FailFrom(0);
  game.StepSeconds(11);
  EXPECT_FALSE(game.disk->hasFailed()) << "the file is left alone";
  game.disk->Heal();
}

}  // namespace
}  // namespace rivetta
