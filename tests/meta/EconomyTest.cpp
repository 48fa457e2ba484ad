/*
 * Exercises the economy's rules on a headless game whose clock and disk the tests control: lives,
 * inventory, prices, stage gifts, the rating prompt, page packing and two reward animations.
 * Nearly every test starts a HeadlessGame first and then works through the singletons' instance
 * functions, so the game must exist before they are used and outlive that use. Time passes when a
 * test advances the clock or steps frames, which makes exact waits checkable. Saving is checked by
 * restarting the game and looking at the singletons again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/AlphaGroup.h"
#include "match3/model/level/Match3StagesDB.h"
#include "meta/currency/CurrencyItemAnimation.h"
#include "meta/gifts/GiftsDefinitionDB.h"
#include "meta/inventory/InventoryDB.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/lives/EnergyControlConfig.h"
#include "meta/lives/EnergyManager.h"
#include "meta/lives/LivesPriceConfig.h"
#include "meta/offers/BuyMovesPricesConfig.h"
#include "meta/offers/PowerupsDB.h"
#include "meta/rating/RateCallerSettings.h"
#include "meta/shop/PagePacking.h"
#include "meta/win/WinScreenAnimation.h"
#include "services/storage/FileIOChanges.h"
#include "services/storage/NXFileIO.h"
#include "support/HeadlessGame.h"

namespace rivetta {

namespace {

using namespace std::chrono_literals;
using NXMatch3::BoosterType;
using NXMatch3::Match3StagesDB;
using NXMatch3::PowerupType;

// Each test gets a started game of its own from the fixture.
class Lives : public testing::Test {
 protected:
  // Asks for the instance at each call, so the tests carry no reference to it across a restart.
  static EnergyManager& energy() { return *EnergyManager::instance(); }

  HeadlessGame game;
};

// A life takes 300 s to come back. From 2 of 5 lives, after 299 s, 1 s is missing for the next and
// 1 + 2 * 300 = 601 s for all. Setting the clock back takes nothing away, and a long wait stops at
// the full 50 with no countdown left.
TEST_F(Lives, ComeBackWithTheClockAlsoWhileTheGameIsClosed) {
  EXPECT_EQ(energy().ownedPlayCoins(), 5);
  energy().SetOwnedPlayCoins(2);
  game.clock->Advance(299s);
  game.Restart();
  EXPECT_EQ(energy().ownedPlayCoins(), 2);
  EXPECT_NEAR(energy().secToNextCoin(), 1, 0.01);
  EXPECT_NEAR(TotalSeconds(energy().TimeSpanTillEnergyFull()), 601, 0.01);
  game.clock->Advance(-1h);
  EXPECT_EQ(energy().GetCurrentEnergyValue(), 20);
  game.clock->Advance(3h);
  EXPECT_EQ(energy().GetCurrentEnergyValue(), 50);
  EXPECT_EQ(energy().secToNextCoin(), 0);
}

// A life is worth 10 energy, but the calls differ in rounding and limits. Spending a life rounds
// down to whole lives first, 47 to 4 lives and then 3, and may go below zero. AddCoins adds a
// plain 10, 23 to 33, and stops at 50. ConsumeCoin and SpendEnergy stop at zero, while
// AddLifeIfNotFreeEnergy and GainEnergy may pass the maximum.
TEST_F(Lives, ChangeByWholeLives) {
  const struct {
    float before;
    Action change;
    float after;
  } cases[] = {
      {47, [] { energy().SpendLifeIfNotFreeEnergy(); }, 30},
      {0, [] { energy().SpendLifeIfNotFreeEnergy(); }, -10},
      {50, [] { energy().AddLifeIfNotFreeEnergy(); }, 60},
      {48, [] { energy().AddCoins(1); }, 50},
      {23, [] { energy().AddCoins(1); }, 33},
      {5, [] { energy().ConsumeCoin(1); }, 0},
      {5, [] { energy().SpendEnergy(8); }, 0},
      {50, [] { energy().GainEnergy(3); }, 53},
  };
  for (const auto& [before, change, after] : cases) {
    energy().SetEnergy(before);
    change();
    EXPECT_EQ(energy().GetCurrentEnergyValue(), after) << "from " << before;
  }
}

TEST_F(Lives, ThatDoNotDivideTheEnergyEvenlyAreCutDownWithAWarningEachTime) {
  std::vector<std::string> warnings;
  // Declared after the list it fills, so it is destroyed before it and cannot log into a dead
  // vector.
  const log::Redirection redirection([&](log::Level level, std::string_view line) {
    if (level == log::Level::Warning) warnings.emplace_back(line);
  });
  // 50 energy over 3 lives gives 16 each after cutting off the rest, so one life less than full
  // leaves 2 * 16 = 32 and not 40.
  EnergyControlConfig::instance()->totalCoin = 3;
  EXPECT_EQ(energy().ownedPlayCoins(), 3);
  EXPECT_TRUE(energy().isFullLives());
  energy().SpendLifeIfNotFreeEnergy();
  EXPECT_EQ(energy().GetCurrentEnergyValue(), 32);
  // The count is needed because Each also accepts an empty list.
  EXPECT_GE(warnings.size(), 3u);
  EXPECT_THAT(warnings, testing::Each(std::string("maxEnergy can not be devided by energyCoin exactly!")));
}

// A running gift spares the lives, and its remaining time cannot grow by setting the clock back:
// it stays at 2 h and not 3.
TEST_F(Lives, AreNotSpentWhileATimedGiftRunsWhichTheClockCannotLengthen) {
  Gift::CreateEnergy(2).ConsumeGift();
  energy().SpendLifeIfNotFreeEnergy();
  EXPECT_EQ(energy().ownedPlayCoins(), 5);
  game.clock->Advance(-1h);
  EXPECT_EQ(energy().limitedEnergyTimespanLeft(), 2h);
  game.clock->Advance(90min);
  // The clock now stands 30 min past the grant, so 90 min are left, and this update records that.
  // Without the record, going back 20 min would show 110.
  energy().UpdateLimitedEnergy(60);
  game.clock->Advance(-20min);
  EXPECT_EQ(energy().limitedEnergyTimespanLeft(), 90min);

  // A new gift replaces the running one and is not added to it: 1 h and 1 s later nothing is left,
  // though the first still had 90 min.
  Gift::CreateEnergy(1).ConsumeGift();
  game.clock->Advance(1h + 1s);
  EXPECT_FALSE(energy().isFreeEnergy());
  PlayerInventory::instance().BuyItem(PlayerInventory::Item::FreeEnergy, false);
  EXPECT_TRUE(energy().HasEnoughEnergy(1000));
}

// The clock moves 2 h on after a grant of 1 h, so energy that is still free would mean that the
// grant was saved without its end. The disk has to heal before the start, which reads what the cut
// left behind.
TEST(FreeEnergy, RunsOutWhereverACrashCutsItsGrantShort) {
  for (int step = 0; step < 10; ++step) {
    HeadlessGame game;
    // Makes sure that the free energy looked for below can come from this round's purchase alone.
    ASSERT_FALSE(EnergyManager::instance()->isFreeEnergy());
    game.disk->FailFrom(step);
    PlayerInventory::instance().BuyTimedItem(PlayerInventory::Item::FreeEnergyLimited, 1h);
    game.Stop();
    game.disk->Heal();
    game.clock->Advance(2h);
    game.Start();
    EXPECT_FALSE(EnergyManager::instance()->isFreeEnergy()) << "died at operation " << step;
  }
}

// A negative count is held as 0. Of the three purchases of NoAds the second adds nothing, as the
// item is owned and may not be stockpiled, while the third may, which makes two entries.
TEST(Inventory, KeepsCountsAndItemsAcrossARestartAndFollowsAReload) {
  HeadlessGame game;
  PlayerInventory::instance().Add(BoosterType::SeekingMissle, 4);
  PowerupsDB::instance()->Powerup(PowerupType::Hammer)->SetOwnedCount(-2);
  PowerupsDB::instance()->Powerup(PowerupType::PowerHammer)->SetUsedCount(7);
  for (const bool canStockpile : {false, false, true})
    PlayerInventory::instance().BuyItem(PlayerInventory::Item::NoAds, canStockpile);
  InventoryDB::instance()->model().rooms.push_back({.name = "Hall"});
  InventoryDB::instance()->SaveModel();

  game.Restart();
  PlayerInventory& inventory = PlayerInventory::instance();
  EXPECT_EQ(inventory.owned.GetItemWithName("boost_SeekingMissle")->count, 4);
  EXPECT_EQ(inventory.owned.GetItemWithName("pwup_Hammer")->count, 0);
  EXPECT_EQ(inventory.UsedCount(PowerupType::PowerHammer), 7);
  EXPECT_EQ(std::ranges::count_if(inventory.owned.ownedItems.ownedItems,
                                  [](const auto& item) { return item.name == "NoAds"; }),
            2);
  EXPECT_EQ(InventoryDB::instance()->model().rooms.size(), 1u);

  // The reference taken before the reload still shows the new state, so the reload refills the
  // same inventory object. An empty file counts as an inventory without entries.
  NXFileIO::instance().Write("playerInventory.bytes", "");
  FileIOChanges::instance().ReloadModels();
  EXPECT_EQ(inventory.OwnedCount(BoosterType::SeekingMissle), 0);
}

// An index past the last offer gives the last one, so the price stops rising there. A config
// without offers gives null, which a caller has to expect.
TEST(Prices, FallBackToTheDefaultOrTheLastOffer) {
  HeadlessGame game;
  EXPECT_EQ(LivesPriceConfig::instance()->GetPriceForLevelOrDefault(8).GetPriceForLives(3).cost, 60);
  EXPECT_EQ(LivesPriceConfig::instance()->GetPriceForLevelOrDefault(9).GetPriceForLives(3).cost, 30);
  const BuyMovesPricesConfig& moves = *BuyMovesPricesConfig::instance();
  EXPECT_LT(moves.GetOffer(0)->price.cost, moves.GetOffer(1)->price.cost);
  EXPECT_EQ(moves.GetOffer(9), &moves.offers.back());
  EXPECT_EQ(BuyMovesPricesConfig{}.GetOffer(0), nullptr);
}

// With 10 stages passed, the gifts at 3 and 8 are both due, and claiming one moves currentGift to
// the next.
TEST(StageGifts, ThatArePassedTogetherAreClaimedOneByOne) {
  HeadlessGame game;
  const GiftsDefinitionDB& gifts = *GiftsDefinitionDB::instance();
  Match3StagesDB::instance()->SetStagesPassed(10);
  for (const int threshold : {3, 8}) {
    EXPECT_EQ(gifts.currentGift()->totalStagesPassedToGive, threshold);
    EXPECT_TRUE(gifts.currentGift()->isAvailableToCollect());
    gifts.currentGift()->ClaimGifts();
  }
  // Claiming an earlier gift again does not bring it back: the current gift is still one that is a
  // fifth of the way. Claiming the last one leaves none, whatever lay between.
  gifts.gifts.front().ClaimGifts();
  EXPECT_FLOAT_EQ(gifts.currentGift()->progress(), 0.2f);
  EXPECT_EQ(gifts.GetCombinedGiftsTillStage(8), (GiftsDefinitionDB::CombinedGifts{2, 1, 2, 3, 0, 250}));
  gifts.gifts.back().ClaimGifts();
  EXPECT_EQ(gifts.currentGift(), nullptr);
}

// The level is the number of stages passed beyond 9, held between 0 and 3: 11 gives 2, and 13
// gives 3 and not 4.
TEST(StageGifts, AStreakEarnsBoostersOnlyPastTheEarlyStages) {
  HeadlessGame game;
  const auto& streak = GiftsDefinitionDB::instance()->buildupBooster;
  for (const auto& [passed, level] : {std::pair{7, 0}, {9, 0}, {10, 1}, {11, 2}, {13, 3}}) {
    Match3StagesDB::instance()->SetStagesPassed(passed);
    EXPECT_EQ(streak.currentBoosterLevel(), level) << passed << " stages passed";
  }
}

// The prompt was shown at stage 12, so stage 30 is 18 stages later: enough at first, too few once
// the gap is set to 19. Reset forgets the showings, which makes 30 due again, but keeps the
// player's no, which by itself does not hold the prompt back.
TEST(RatingPrompt, IsDueOnceAnIntervalWithAGapBetweenEvenAfterANo) {
  HeadlessGame game;
  RateCallerSettings& rating = *RateCallerSettings::instance();
  EXPECT_FALSE(rating.ShouldShow(9));
  EXPECT_TRUE(rating.ShouldShow(10));
  Match3StagesDB::instance()->SetStagesPassed(12);
  rating.OnDialogShow();
  rating.OnUserNotLike();
  EXPECT_FALSE(rating.ShouldShow(29));
  EXPECT_TRUE(rating.ShouldShow(30));
  rating.minStagesBetweenRates = 19;
  EXPECT_FALSE(rating.ShouldShow(30));
  rating.OnDialogShow();
  EXPECT_FALSE(rating.ShouldShow(1000));
  rating.Reset();
  EXPECT_TRUE(rating.ShouldShow(30) && rating.model.userDoesNotLikeApp);
}

// Rank decides and not the order of the list: the big cards are placed first, at 5 to 95 and 105
// to 195. The small ones follow at 210 to 250 and 260 to 300; a third would end at 350, past the
// width of 305, so seven of the nine stay out.
TEST(PagePacking, PlacesKindsByRankUntilTheSpaceOrTheLimitEnds) {
  const auto centres = [](const PageItemInfo& info) {
    std::vector<float> xs;
    for (const auto& result : info.results) xs.push_back(result.position.x);
    return xs;
  };
  const PageSpace::SpacingInfo strip{{305, std::numeric_limits<float>::infinity()}, {10, 0}, {5, 0}, {1, 0}};
  const PageItemInfo bigCards{{90, 50}, 2, 0, strip}, columns{{40, 50}, 9, 1, strip};

  PageItemInfo big = bigCards, small = columns;
  PageConfig{}.Pack({&small, &big});
  EXPECT_THAT(centres(big), testing::ElementsAre(50, 150));
  EXPECT_THAT(centres(small), testing::ElementsAre(230, 280));

  // Pack writes its results into the items, so the second run starts from new copies.
  big = bigCards, small = columns;
  LimitTypePageConfig{0, 1}.Pack({&big, &small});
  EXPECT_THAT(centres(big), testing::IsEmpty());
  EXPECT_THAT(centres(small), testing::ElementsAre(30));
}

// The delay of 0.5 s and the duration of 0.3 s end at 0.8 s. At 0.45 s the curves still stand at
// their start, with x and z untouched. At 0.65 s the run is half done: the scale is 0.5 + 0.5 *
// 1.5 = 1.25 and the alpha 0.5, with a tolerance for whole frames.
TEST(CurrencyItemAnimation, HoldsItsStartThroughTheDelayThenRunsAndCallsBackOnceUnlessStopped) {
  HeadlessGame game;
  GameObject& object = game.AddRoot("Card");
  auto& animation = object.AddComponent<CurrencyItemAnimation>();
  animation.targetTransform = object;
  animation.canvasGroup = object.AddComponent<AlphaGroup>();
  animation.scaleCurve = Curve::Lines({{0, 0.5f}, {1, 2}});
  animation.alphaCurve = Curve::Lines({{0, 0}, {1, 1}});
  animation.duration = 0.3f;
  animation.scaler.scaleX = animation.scaler.scaleZ = false;
  int ended = 0;
  animation.Play(0.5f, [&] { ++ended; });
  game.StepSeconds(0.45f);
  EXPECT_EQ(object.localScale(), (Vec3{1, 0.5f, 1}));
  EXPECT_EQ(animation.canvasGroup->alpha(), 0);
  game.StepSeconds(0.2f);
  EXPECT_NEAR(object.localScale().y, 1.25f, 0.1f);
  EXPECT_NEAR(animation.canvasGroup->alpha(), 0.5f, 0.07f);
  EXPECT_EQ(ended, 0);
  game.StepSeconds(0.2f);
  EXPECT_EQ(ended, 1);
  game.StepSeconds(1);
  EXPECT_EQ(ended, 1);

  // Stopped within the delay, the animation never calls back. The object keeps the start value
  // that Play had already applied and does not return to the 2 of the first run.
  animation.Play(0.5f, [&] { ++ended; });
  game.StepSeconds(0.2f);
  animation.Stop();
  game.StepSeconds(1);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(object.localScale().y, 0.5f);
}

// The clip lasts 1 s, so at 0.7 s the middle has been reported but not the end, and at 1.4 s both
// have, in that order and without repeats.
TEST(WinScreenAnimation, ReportsItsMiddleAndItsEndOnceAndHides) {
  HeadlessGame game;
  GameObject& object = game.AddRoot("Win");
  auto& animation = object.AddComponent<WinScreenAnimation>();
  animation.animationAnimator =
      object.AddComponent<Animator>().AddState(AnimationClip{.name = "Play", .length = 1});
  animation.stateNameToPlay = "Play";
  std::string heard;
  animation.ShowAnimation([&] { heard += "middle "; }, [&] { heard += "end"; });
  game.StepSeconds(0.7f);
  EXPECT_EQ(heard, "middle ");
  game.StepSeconds(0.7f);
  EXPECT_EQ(heard, "middle end");
  EXPECT_FALSE(object.activeSelf());
}

}  // namespace

}  // namespace rivetta
