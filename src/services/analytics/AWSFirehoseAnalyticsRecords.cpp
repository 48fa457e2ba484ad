// The record that each of the game's events becomes.

#include <charconv>
#include <stdexcept>

#include "app/math/NXFormat.h"
#include "engine/assets/Resources.h"
#include "match3/game/Match3Game.h"
#include "match3/game/Match3GameParams.h"
#include "match3/game/StageState.h"
#include "meta/store/NXInAppPurchase.h"
#include "services/analytics/AWSFirehoseAnalytics.h"
#include "services/analytics/MetaEvents.h"
#include "services/experiments/NXAB.h"
#include "services/experiments/NXTest.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {
namespace {

using NXMatch3::Match3StagesDB;

// Every record that gets the base attributes asks for this number, so a missing stage database
// yields 0 instead of a failure.
int PassedStages() {
  const Match3StagesDB* stages = Match3StagesDB::instance();
  return stages ? stages->passedStages() : 0;
}

// The list that a test chooses counts only if a resource of that name exists. Otherwise events are
// reported under the type name of the default database.
std::string StageListName() {
  const std::string chosen = NXTest::stagesDBName();
  return !chosen.empty() && resources::Exists(chosen) ? chosen : std::string(Match3StagesDB::typeName);
}

// A level "7" of the database "forest" gives "forest/7"; a level without a database goes by its
// bare name.
std::string LevelText(const Match3StagesDB::LevelReference& level) {
  return level.levelDBName.empty() ? level.levelName : level.levelDBName + '/' + level.levelName;
}

// "level_name" lists all boards of the stage and "context" names the one being played. With the
// boards A, B and C and a boardIndex of 1 they are "A, B, C" and "B". A stage without a
// multi-level list reports its single level and ignores boardIndex; with such a list, an index
// outside it makes at() throw std::out_of_range.
void AddLevelNames(CustomEvent& record, const Match3StagesDB::Stage& stage, int boardIndex) {
  std::vector<std::string> names;
  for (const auto& level : stage.multiLevelReference) names.push_back(LevelText(level));
  if (names.empty()) names.push_back(LevelText(stage.levelReference));
  record.AddAttribute("level_name", NXFormat::Implode(names, ", "));
  record.AddAttribute("context", names.at(stage.multiLevelReference.empty() ? 0 : boardIndex));
}

void AddSpending(CustomEvent& record, const SingleCurrencyPrice& price) {
  record.AddMetric("spent_amount", price.cost);
  record.AddAttribute("currency_type", EnumName(price.currency));
}

void AddRoomItem(CustomEvent& record, const Analytics::RoomItem& item) {
  record.AddAttribute("context", item.variationName);
  record.AddAttribute("item_id", item.displayName);
  record.AddAttribute("event_place", item.roomName);
}

// Divided in single precision, so 990000 gives 0.990000009536743.
double PriceFromMicros(std::string_view text) {
  int64_t micros = 0;
  const char* const end = text.data() + text.size();
  // The text has to be a whole number up to its last character: "990000" is accepted, while "0.99"
  // stops at the point and gives 0. An empty or overflowing text leaves micros at 0, so its price
  // is 0 as well.
  if (std::from_chars(text.data(), end, micros).ptr != end) return 0;
  return static_cast<float>(micros) / 1'000'000.0f;
}

}  // namespace

// The constructor of CustomEvent has already set the event type and the basic attributes; this
// adds those of the session and the player. Handlers add their own afterwards, and a name that is
// used again replaces the value but keeps its first place.
CustomEvent AWSFirehoseAnalytics::CreateEvent(std::string_view eventType) {
  CustomEvent record(eventType);
  AddBaseAttributesToEvent(record);
  return record;
}

void AWSFirehoseAnalytics::AddBaseAttributesToEvent(CustomEvent& record) {
  const NXPlayerSettings& player = NXPlayerSettings::instance();
  // Before a session has begun the id is empty, and AddAttribute then leaves the member out.
  record.AddAttribute("session_id", sessionID_);
  // Reading the number can load the queue file, if nothing has asked for the model before.
  record.AddAttribute("session_num", std::to_string(sessionNum()));
  record.AddAttribute("client_type", isTester() ? "Tester." + player.GetName() : "User");
  for (const NXOptimize::Experiment* experiment : NXAB::GetActiveExperiments()) {
    // An experiment that names no dimension is not reported.
    if (experiment->customDimensionToMark.empty()) continue;
    // The player's bucket selects the variation. An experiment "shop" in its variation "blue" adds
    // "shop-blue" under the dimension that it names; if two experiments name the same dimension,
    // the later one replaces the earlier.
    const auto* variation =
        experiment->GetActiveVariation(NXAB::instance().optimize.GetUserBucket(*experiment));
    record.AddAttribute(experiment->customDimensionToMark, experiment->name + '-' + variation->name);
  }
  record.AddAttribute("player_version", std::to_string(player.model.version));
  record.AddMetric("stages_passed", PassedStages());
  record.AddMetric("total_iap_num", static_cast<double>(player.GetPurchases().size()));
}

void AWSFirehoseAnalytics::AddStageDataToEvent(CustomEvent& record, NXMatch3::StageState* stageState) {
  const NXMatch3::GameProgress* current = stageState ? stageState->currentGameProgress() : nullptr;
  const NXMatch3::Match3GameParams* params =
      current && current->game ? current->game->initParams.get() : nullptr;
  // Every link from the state to the stage is tested before the first member is added, so a record
  // is unchanged when this throws.
  if (!params || !params->stage) throw std::invalid_argument("the event has no running stage");

  TimeSpan duration{};
  int coinsSpent = 0;
  // Time and coins are summed over all boards of the stage, not just the current one. Boards
  // without a game add nothing.
  for (const NXMatch3::GameProgress& board : stageState->gameProgressList) {
    if (!board.game) continue;
    duration += TimeSpan{board.game->timePlayed()};
    coinsSpent += board.game->totalCoinsSpent();
  }
  int goalsLeft = 0;
  // Goals are kept for the stage as a whole. Two active goals with 3 and 5 remaining give 8.
  for (const auto* goal : stageState->goals.GetActiveGoals()) goalsLeft += goal->RemainingCount();

  // The stage list and the index of the stage in one text, such as "Stages/12".
  record.AddAttribute("event_place", fmt::format("{}/{}", StageListName(), params->stage->index));
  record.AddMetric("moves_played", stageState->userMovesCount());
  record.AddMetric("level_times_played", params->stage->timesPlayed());
  record.AddMetric("play_duration_sec", TotalSeconds(duration));
  record.AddMetric("level_total_cash_spent", coinsSpent);
  record.AddMetric("booster_rank_level", params->giftBoosterLevel);
  record.AddMetric("b_bomb", params->BoughtBoosterCount(NXMatch3::BoosterType::BombBooster));
  record.AddMetric("b_disco", params->BoughtBoosterCount(NXMatch3::BoosterType::DiscoBooster));
  record.AddMetric("b_rocket", params->BoughtBoosterCount(NXMatch3::BoosterType::VerticalRocketBooster));
  record.AddMetric("u_hammer", stageState->hammersUsed);
  record.AddMetric("u_phammer", stageState->powerHammersUsed);
  AddLevelNames(record, *params->stage, stageState->currentGameProgressIndex);
  record.AddMetric("goals_left_to_pass_stage", goalsLeft);
}

MonetizationEvent AWSFirehoseAnalytics::CreateMonetizationEvent(const std::string& productID) {
  NXInAppPurchase& store = NXInAppPurchase::instance();
  const std::string currency = store.GetPriceCurrencyCode(productID);
  MonetizationEvent record;
  record.AddAttribute("event_type", "_monetization.purchase");
  record.SetProductId(productID);
  // A price text that is not a whole number of micros is recorded as 0, and the purchase is still
  // reported.
  record.SetItemPrice(PriceFromMicros(store.GetPriceAmountMicros(productID)));
  record.SetItemPriceFormatted(store.GetFormatedPrice(productID));
  // "XXX" is the ISO 4217 code for no currency.
  record.SetCurrency(currency.empty() ? "XXX" : currency);
  record.SetStore(std::string(store.className()));
  // Added after the purchase's own members, whereas CreateEvent puts the base attributes ahead of
  // what a handler adds.
  AddBaseAttributesToEvent(record);
  return record;
}

// Calls AssignListener once for each handler, in the order given. Awake must have created the
// dispatcher first. A new Record method receives no events until it is named in this list.
void AWSFirehoseAnalytics::AssignListeners() {
  const auto listen = [this](auto... listeners) { (eventDispatcher->AssignListener(*this, listeners), ...); };
  using Self = AWSFirehoseAnalytics;
  listen(&Self::RecordStageStartedEvent, &Self::RecordStageCompletedEvent, &Self::RecordStageFailedEvent,
         &Self::RecordIAPEvent, &Self::RecordMovesBoughtEvent, &Self::RecordLivesRefilledEvent,
         &Self::RecordRoomItemBoughtEvent, &Self::RecordRoomItemChangedEvent, &Self::RecordBoosterUsedEvent,
         &Self::RateDialogEvent);
}

// A run that belongs to no stage, such as a designer's trial, is not reported.
void AWSFirehoseAnalytics::RecordWithStageData(CustomEvent record, NXMatch3::StageState* stageState) {
  const NXMatch3::GameProgress* current = stageState ? stageState->currentGameProgress() : nullptr;
  // Only a game that is there and has no stage is passed over quietly. A missing state, board or
  // game goes on to AddStageDataToEvent, which throws.
  if (current && current->game && !current->game->initParams->stage) return;
  AddStageDataToEvent(record, stageState);
  RecordEvent(record);
}

void AWSFirehoseAnalytics::RecordStageStartedEvent(const Analytics::StageStartedEvent& event) {
  RecordWithStageData(CreateEvent("stage_started"), event.stageState.get());
}

void AWSFirehoseAnalytics::RecordStageCompletedEvent(const Analytics::StageCompletedEvent& event) {
  RecordWithStageData(CreateEvent("stage_completed"), event.stageState.get());
}

void AWSFirehoseAnalytics::RecordStageFailedEvent(const Analytics::StageFailedEvent& event) {
  RecordWithStageData(CreateEvent("stage_failed"), event.stageState.get());
}

// Here and for bought moves, "context" only takes its place among the members: the stage data fills it in.
void AWSFirehoseAnalytics::RecordBoosterUsedEvent(const Analytics::BoosterUsedEvent& event) {
  CustomEvent record = CreateEvent("booster_used_event");
  record.AddAttribute("context", EnumName(event.booster.boosterType));
  RecordWithStageData(record, event.stageState.get());
}

void AWSFirehoseAnalytics::RecordMovesBoughtEvent(const Analytics::MovesBoughtEvent& event) {
  CustomEvent record = CreateEvent("moves_bought_event");
  AddSpending(record, event.offer.price);
  record.AddAttribute("context", std::to_string(event.offer.movesCount));
  RecordWithStageData(record, event.stageState.get());
}

void AWSFirehoseAnalytics::RecordLivesRefilledEvent(const Analytics::LivesRefillBoughtEvent& event) {
  // The event carries no price, so it is looked up for the number of lives gained: from 2 to 5
  // lives, that is the price for 3.
  const int lives = event.livesAfterRefill - event.livesBeforeRefill;
  CustomEvent record = CreateEvent("lives_refill_bought_event");
  AddSpending(record, event.config.GetPriceForLives(lives));
  record.AddAttribute("context", std::to_string(lives));
  RecordEvent(record);
}

void AWSFirehoseAnalytics::RecordRoomItemBoughtEvent(const Analytics::RoomItemBoughtEvent& event) {
  CustomEvent record = CreateEvent("room_item_bought_event");
  AddSpending(record, event.price);
  AddRoomItem(record, event.item);
  // Here "moves_played" holds the number of items owned, so the metric can be read only together
  // with the event type.
  record.AddMetric("moves_played", event.numberOfItemsOwned);
  RecordEvent(record);
}

void AWSFirehoseAnalytics::RecordRoomItemChangedEvent(const Analytics::RoomItemChangedEvent& event) {
  CustomEvent record = CreateEvent("room_item_changed_event");
  AddRoomItem(record, event.item);
  RecordEvent(record);
}

void AWSFirehoseAnalytics::RecordIAPEvent(const Analytics::IAPEvent& event) {
  if (!event.inAppObject) return;
  MonetizationEvent record = CreateMonetizationEvent(event.inAppObject->productID);
  // AddAttribute leaves out empty values, so a missing token is written as the word "empty" to
  // keep the member in the record.
  record.AddAttribute("purchase_token", event.purchaseToken.empty() ? "empty" : event.purchaseToken);
  record.AddAttribute("context", "no_check");
  RecordEvent(record);
}

void AWSFirehoseAnalytics::RateDialogEvent(const Analytics::RateDialog& event) {
  CustomEvent record = CreateEvent("rate_dialog");
  // The decision to rate outranks the like: with both set the answer is "rate", and "notlike"
  // needs both to be false.
  record.AddAttribute("context", event.isGoingToRate ? "rate" : event.isLike ? "like" : "notlike");
  // Both metrics borrow names from the stage data: the first holds how often the dialog was shown,
  // the second the number of stages passed.
  record.AddMetric("moves_played", event.timesShown);
  record.AddMetric("level_times_played", PassedStages());
  RecordEvent(record);
}

}  // namespace rivetta
