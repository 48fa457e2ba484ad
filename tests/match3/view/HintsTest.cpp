/*
 * Runs the real game on small boards to check how a hint and a refused swap animate pieces, and
 * how long the game waits before hinting. The animation tests step the board until something
 * visible starts, look at the views in mid-motion, then let it finish and demand that the views
 * are back at rest. The wait test needs no views and asks the settings directly for their times.
 */
#include "DressedBoard.h"
#include "engine/render/Material.h"
#include "match3/game/ActionManager.h"
#include "match3/model/obstacles/blockers/NetMatchOrDestroyNextToLock.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/cloth/SquareClothRenderer.h"
#include "match3/view/hints/ShowPotentialMatchAction.h"

namespace rivetta::NXMatch3 {

namespace {

// Reads the first cloth renderer, so the view passed in must have at least one.
float Brightness(const TransformBehaviour& view) {
  return view.clothRenderers[0]->GetMaterial()->GetFloat(property::brightness, 1);
}

// Compares exactly, without tolerance: an animation has to put back scale 1, offset 0 and
// brightness 1, not just come close.
bool IsAtRest(const TransformBehaviour& view) {
  return view.showMatchActionLocalScale() == Vec3(1) && view.localPotentialMatchOffsetPosition() == Vec3(0) &&
         Brightness(view) == 1;
}

// Row 0 is the bottom one. The red chip at {1, 1} swaps down with the yellow one to complete three
// reds in row 0, so it is the one that is nudged, downwards, while its partner at {0, 0} stays in
// place and flashes. The yellow chip at {1, 0} belongs to no match and must not move.
TEST(Hint, FlashesTheMatchNudgesTheSwipedChipAndEndsWithAMove) {
  TestBoard board{{"G R B", "R Y R"}, Dressed()};
  const TransformBehaviour& swiped = ViewAt(board, {1, 1});
  const TransformBehaviour& partner = ViewAt(board, {0, 0});
  board.StepUntil([&] { return board.game().showMatchAction->isAlive; });
  board.Wait(0.2f);
  EXPECT_GT(partner.showMatchActionLocalScale().x, 1.1f);
  EXPECT_GT(Brightness(partner), 1);
  EXPECT_EQ(partner.localPotentialMatchOffsetPosition(), Vec3(0));
  EXPECT_LT(swiped.localPotentialMatchOffsetPosition().y, -0.05f);
  EXPECT_TRUE(IsAtRest(ViewAt(board, {1, 0})));

  board.game().OnUserMadeMove();
  board.Step();
  EXPECT_FALSE(board.game().showMatchAction->isAlive);
  EXPECT_TRUE(IsAtRest(swiped) && IsAtRest(partner));
}

// With maxFlashes at 2 an ordinary hint flashes three times and then ends; one that stays for
// infinite time is still flashing after 200 steps of 0.05, ten seconds in all.
TEST(Hint, GivesUpAfterItsFlashesUnlessItTeaches) {
  for (const bool teaches : {false, true}) {
    TestBoard board{{"* R"}, Dressed()};
    Match3Settings::instance().Get<ShowPotentialMatchAction::Settings>("showPotentialMatchesSettings").maxFlashes = 2;
    board.Step();
    // The hint runs in a manager of its own, and the board is not stepped in the loop below, so
    // the loop alone sets the hint's pace.
    ActionManager actions;
    const auto hint = actions.Start<ShowPotentialMatchAction>(ShowPotentialMatchAction::InitParams{
        .game = &board.game(), .stayInfiniteTime = teaches, .powerupActivation = PowerupActivation{&board.SlotAt({0, 0}), ChipType::Bomb}});

    int flashes = 0;
    bool wasBig = false;
    for (int step = 0; step < 200; ++step) {
      actions.OnUpdate(0.05f);
      const bool isBig = ViewAt(board, {0, 0}).showMatchActionLocalScale().x > 1.15f;
      // Counts the change from small to big, so a flash that stays big over several steps counts
      // once.
      flashes += isBig && !wasBig;
      wasBig = isBig;
    }
    EXPECT_EQ(hint->isAlive, teaches);
    EXPECT_TRUE(teaches ? flashes > 3 : flashes == 3) << flashes;
  }
}

// The wait grows linearly with the user's moves. After 5 of 10 moves it is halfway from 4 to 8,
// which is 6; when powerups can combine it starts from 2 instead, giving 5.
TEST(Hint, WaitsLongerAsALevelGoesOnWhereItsSettingSaysSo) {
  TestBoard board{"R"};
  ShowPotentialMatchAction::Settings settings;
  settings.showSettingsModifiers = {{.setting = ShowPotentialMatchSetting::AllowToThinkIncrease,
                                     .idleTimeBeforeShowMatch = 4,
                                     .idleTimeBeforePowerupCombine = 2,
                                     .useMaxTime = true,
                                     .userMovesBeforeMaxTime = 10,
                                     .idleTimeBeforeShowMatchMax = 8},
                                    {.setting = ShowPotentialMatchSetting::MediumSpeed,
                                     .idleTimeBeforeShowMatch = 3,
                                     .useMaxTime = true,
                                     .idleTimeBeforeShowMatchMax = 7}};
  board.board().userMovesCount = 5;
  const auto wait = [&](ShowPotentialMatchSetting setting, bool canCombine) {
    return settings.GetPotentialTimesAction(setting, canCombine, &board.game()).idleTimeBeforeShowMatch;
  };
  EXPECT_EQ(wait(ShowPotentialMatchSetting::AllowToThinkIncrease, false), 6);
  EXPECT_EQ(wait(ShowPotentialMatchSetting::AllowToThinkIncrease, true), 5);
  // ShowFast has no entry in the list above, so neither the moves nor the maxima there affect it.
  EXPECT_EQ(wait(ShowPotentialMatchSetting::ShowFast, true), 1);
  // No moves to wait for: the maxima hold from the first move on.
  EXPECT_EQ(wait(ShowPotentialMatchSetting::MediumSpeed, false), 7);
  board.board().userMovesCount = 0;
  EXPECT_EQ(wait(ShowPotentialMatchSetting::MediumSpeed, false), 3);
}

// The chip rests at x = -0.5 and the box at 0.5. Once the box is squeezed the chip must have moved
// at least 0.05 towards it, and its slot must be kept out of matching until the chip is back.
TEST(RefusedSwap, BumpsIntoTheBoxWobblesItAndSpringsBack) {
  TestBoard board{{"R #"}, Dressed()};
  const TransformBehaviour& chip = ViewAt(board, {0, 0});
  const auto& box = *board.Find<NetMatchOrDestroyNextToLock>({1, 0})->GetComponentBehaviour<TransformBehaviour>();
  board.game().TryShowSwitchNotPossible({0, 0}, {1, 0});
  board.StepUntil([&] { return box.wobbleLocalScale().x < 1; });
  EXPECT_GT(chip.localPosition().x, -0.45f);
  EXPECT_GT(Brightness(chip), 1);
  EXPECT_TRUE(board.SlotAt({0, 0}).isSlotMatchingSuspended());

  board.Wait(0.5f);
  EXPECT_TRUE(IsNear(chip.localPosition(), {-0.5f, 0, 0}));
  EXPECT_TRUE(IsAtRest(chip));
  EXPECT_EQ(box.wobbleLocalScale(), Vec3(1));
  // A lock left behind would keep the slot blocked after the animation has ended.
  EXPECT_EQ(board.SlotAt({0, 0}).LockCount(), 0);
}

}  // namespace

}  // namespace rivetta::NXMatch3
