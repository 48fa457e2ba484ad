/*
 * Keeps the schedule of unpaid rewards and works out which one the player is due. UpdateData turns
 * the per-gift stage counts into running totals and numbers the daily gifts and boosters, and the
 * lookups below rely on those derived fields. Progress is not held here: it is read from the
 * stages database and the player settings at each call. Both Give methods put the grant and the
 * record of it into one Exchange.
 */
#include "meta/gifts/GiftsDefinitionDB.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Math.h"
#include "match3/model/level/Match3StagesDB.h"
#include "meta/wallet/Exchange.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

namespace {

using NXMatch3::BoosterType;
using NXMatch3::Match3StagesDB;
using NXMatch3::PowerupType;

int StagesPassedSoFar() {
  // Without a stages database the player counts as having passed nothing.
  const Match3StagesDB* stages = Match3StagesDB::instance();
  return stages ? stages->passedStages() : 0;
}

// Clamps the index into the list: with 7 entries, 9 gives the last and -1 the first. The empty
// check must come first, since std::clamp needs an upper bound that is not below the lower. The
// pointer is into the list, so it lasts only until the vector changes.
template <class T>
const T* NearestEntry(const std::vector<T>& list, int index) {
  return list.empty() ? nullptr : &list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

void GiftsDefinitionDB::UpdateData() {
  const GiftDefinition* previous = nullptr;
  // List order matters, as each total builds on the one before: gifts needing 5, 10 and 10 stages
  // get totals of 5, 15 and 25.
  for (GiftDefinition& gift : gifts) {
    gift.Init(*this, previous);
    previous = &gift;
  }
  dailyGifts.Init();
  // Levels start at 1 because 0 stands for no booster in currentBoosterLevel and
  // GetBoosterGiftForLevel.
  for (int level = 0; auto& booster : buildupBooster.boosters) booster.level = ++level;
}

// Stage gifts

void GiftsDefinitionDB::GiftDefinition::Init(const GiftsDefinitionDB& owner,
                                             const GiftDefinition* previousGift) {
  db = &owner;
  previousStagePassedToGive = previousGift ? previousGift->totalStagesPassedToGive : 0;
  totalStagesPassedToGive = previousStagePassedToGive + stagesPassedToGive;
}

// How far the player is between the previous total and this one: with 9 stages passed, a gift
// spanning 5 to 15 is at 0.4.
float GiftsDefinitionDB::GiftDefinition::progress() const {
  return InverseLerp(static_cast<float>(previousStagePassedToGive),
                     static_cast<float>(totalStagesPassedToGive), static_cast<float>(StagesPassedSoFar()));
}

// The count is held at 0 while earlier gifts are still to be reached but is not capped above: for
// a span of 5 to 15, 9 stages passed give 4 of 10, and 17 give 12 of 10.
auto GiftsDefinitionDB::GiftDefinition::stagesPassedDescriptor() const -> StagesPassedDescriptor {
  return {std::max(0, StagesPassedSoFar() - previousStagePassedToGive), stagesPassedToGive};
}

int GiftsDefinitionDB::lastStageWhenGivenGift() {
  return NXPlayerSettings::instance().givenGifts().lastStageWhenGivenGift;
}

void GiftsDefinitionDB::SetLastStageWhenGivenGift(int stage) {
  NXPlayerSettings::instance().givenGifts().lastStageWhenGivenGift = stage;
  NXPlayerSettings::instance().Save();
}

// The mark never moves back here: claiming 5 after 15 leaves 15. A lower mark would make
// currentGift offer claimed gifts again.
void GiftsDefinitionDB::ClaimGift(int stagePassedToGive) {
  SetLastStageWhenGivenGift(std::max(lastStageWhenGivenGift(), stagePassedToGive));
}

// One saved number stands for all claimed gifts: a mark of 5 makes the gift with total 15 current.
// This holds only while totals rise along the list.
auto GiftsDefinitionDB::currentGift() const -> const GiftDefinition* {
  const auto found = std::ranges::find_if(gifts, [](const GiftDefinition& gift) {
    return gift.totalStagesPassedToGive > lastStageWhenGivenGift();
  });
  return found == gifts.end() ? nullptr : &*found;
}

auto GiftsDefinitionDB::GiftsTillStage(int stageIndex) const -> const std::vector<const GiftDefinition*>& {
  giftsToStage.clear();
  for (const GiftDefinition& gift : gifts) {
    // Inclusive: stage 15 takes in the gifts at 5 and 15. The pointers are into `gifts`.
    if (gift.totalStagesPassedToGive <= stageIndex) giftsToStage.push_back(&gift);
  }
  return giftsToStage;
}

auto GiftsDefinitionDB::GetCombinedGifts(const std::vector<const GiftDefinition*>& definitions)
    -> CombinedGifts {
  // Adds up the amounts of one kind over all definitions. The samples passed in below serve only
  // to match the kind, so their amount is 0. Kinds without a field in CombinedGifts are left out.
  const auto total = [&](const Gift& kind) {
    int sum = 0;
    for (const GiftDefinition* definition : definitions) {
      for (const Gift& gift : definition->gifts.gifts) sum += gift.IsSameKind(kind) ? gift.amount : 0;
    }
    return sum;
  };
  return {.bombCount = total(Gift::CreateBooster(BoosterType::BombBooster, 0)),
          .discoCount = total(Gift::CreateBooster(BoosterType::DiscoBooster, 0)),
          .rocketCount = total(Gift::CreateBooster(BoosterType::VerticalRocketBooster, 0)),
          .hammerCount = total(Gift::CreatePowerup(PowerupType::Hammer, 0)),
          .powerHammerCount = total(Gift::CreatePowerup(PowerupType::PowerHammer, 0)),
          .coinsCount = total(Gift::CreateCoins(0))};
}

// Does not check progress itself; the caller asks isAvailableToCollect first.
bool GiftsDefinitionDB::GiftDefinition::Give() const {
  return Exchange{.why = "a stage gift",
                  .changes =
                      [this] {
                        ClaimGifts();
                        gifts.ConsumeGift();
                      }}
      .Make();
}

// Daily gifts

void GiftsDefinitionDB::DailyGifts::Init() {
  NXPlayerSettings& player = NXPlayerSettings::instance();
  // Zero means that no time was recorded yet. Starting from now keeps the elapsed time from being
  // counted from tick zero.
  if (player.model.timeWhenLastCollectedDailyCoins == 0) {
    player.model.timeWhenLastCollectedDailyCoins = DateTime::Now().ticks;
    player.Save();
  }
  for (int day = 0; DailyGift & gift : gifts) gift.index = day++;
}

// The number of gifts collected doubles as the index, so it runs past the end of the list and
// needs clamping before use.
int GiftsDefinitionDB::DailyGifts::currentGiftIndex() const {
  return NXPlayerSettings::instance().model.timesCollectedFreeCoins;
}

void GiftsDefinitionDB::DailyGifts::SetCurrentGiftIndex(int index) {
  NXPlayerSettings::instance().model.timesCollectedFreeCoins = index;
  NXPlayerSettings::instance().Save();
}

auto GiftsDefinitionDB::DailyGifts::currentDailyGift() const -> const DailyGift* {
  return NearestEntry(gifts, currentGiftIndex());
}

bool GiftsDefinitionDB::DailyGifts::IsSelected(int index) const {
  const DailyGift* current = currentDailyGift();
  // Compares with the clamped entry, not the raw count: with 7 gifts and a count of 9, index 6 is
  // still selected.
  return current && current->index == index;
}

void GiftsDefinitionDB::DailyGifts::OnClaimedDailyCoins() {
  // Set before the index, because SetCurrentGiftIndex does the saving for both.
  NXPlayerSettings::instance().model.timeWhenLastCollectedDailyCoins = DateTime::Now().ticks;
  SetCurrentGiftIndex(currentGiftIndex() + 1);
}

bool GiftsDefinitionDB::DailyGifts::Give() {
  const DailyGift* today = currentDailyGift();
  if (!today) return false;
  return Exchange{.why = "a daily gift",
                  .changes =
                      [&] {
                        today->gifts.ConsumeGift();
                        OnClaimedDailyCoins();
                      }}
      .Make();
}

// Boosters for a streak

auto GiftsDefinitionDB::BuildupBooster::GetBoosterGift() const -> const BoosterGift* {
  Match3StagesDB* stages = Match3StagesDB::instance();
  if (!isEnabled || !stages) return nullptr;
  const int streak = stages->PassedStagesInRow(minStageBeforeEnabled + 1);
  if (stages->passedStages() < minStageBeforeEnabled) return nullptr;
  // Searches from the longest streak down, so the first match is the best one earned: with steps
  // at 1, 3 and 5 wins, a streak of 4 gives the second.
  for (const BoosterGift& gift : boosters | std::views::reverse) {
    if (gift.totalGamesWonInARow <= streak) return &gift;
  }
  return nullptr;
}

int GiftsDefinitionDB::BuildupBooster::currentBoosterLevel() const {
  const BoosterGift* gift = GetBoosterGift();
  return gift ? gift->level : 0;
}

auto GiftsDefinitionDB::BuildupBooster::GetBoosterGiftForLevel(int level) const -> const BoosterGift* {
  // A level past the end gives the last booster.
  return level == 0 ? nullptr : NearestEntry(boosters, level - 1);
}

}  // namespace rivetta
