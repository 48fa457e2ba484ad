// Plays levels that mix every element, and checks after each step that the board is still sound. Most
// of what these tests are for shows only under the sanitizers.
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "match3/game/sequences/Sequences.h"
#include "match3/model/level/LevelDB.h"
#include "match3/view/templates/PiecePools.h"
#include "support/HeadlessGame.h"
#include "support/RandomLevel.h"
#include "support/TestBoard.h"
#include "support/TestHammer.h"

namespace rivetta::NXMatch3 {
namespace {

using testing::AnyOf;
using testing::AssertionFailure;
using testing::AssertionResult;
using testing::HasSubstr;

// Each test plays the seeds from its parameter on.
constexpr int seedsPerTest = 30;

// Stops at the first fault, so the message names one cell. It walks the sorted update list, so a
// cell that is not in that list goes unchecked.
AssertionResult IsSound(const TestBoard& board) {
  for (const Slot* slot : board.board().sortedSlotsUpdateList) {
    int chips = 0;
    for (const auto& component : slot->components()) {
      if (component->slot != slot)
        return AssertionFailure() << slot->position.ToString() << " holds another cell's piece";
      if (component->isRemovedFromGame)
        return AssertionFailure() << slot->position.ToString() << " holds a removed piece";
      // Adds 1 for a piece that is both a Chip and moved by gravity, so a chip that gravity leaves
      // alone may share its cell with a falling one.
      chips += component->isMovedByGravity() && dynamic_cast<const Chip*>(component.get());
    }
    if (chips > 1) return AssertionFailure() << slot->position.ToString() << " holds " << chips << " chips";
  }
  return testing::AssertionSuccess();
}

class RandomLevels : public testing::TestWithParam<int> {
 protected:
  // `play` takes one step; the board is checked after each.
  void PlayEachSeed(int seedCount, int steps, TestBoard::Setup setup,
                    const std::function<void(TestBoard&)>& play) {
    // Parameters lie seedsPerTest apart, so a count of 10 with parameter 30 plays seeds 30 to 39
    // and stays clear of the next parameter's block.
    for (int seed = GetParam(); seed < GetParam() + seedCount; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      dice = RandomGenerator(seed);
      std::optional<log::Redirection> excuses;
      TestBoard::Setup run = setup;
      run.params.setRandomSeed = true;
      run.params.randomSeed = seed;
      run.params.activeBoosters = {{BoosterType::DiscoBooster}, {BoosterType::SeekingMissle}};
      run.dress = [&](Match3Game& game) {
        excuses.emplace(ExcuseBadDesign);
        game.isShuffleEnabled = true;
        // Calls the dress of the untouched setup; run.dress is this very lambda and would call
        // itself without end.
        if (setup.dress) setup.dress(game);
      };
      TestBoard board(RandomLevel(seed), run);
      bool isCelebrating = false;
      for (int step = 0; step < steps && !HasFailure(); ++step) {
        play(board);
        EXPECT_TRUE(IsSound(board)) << "step " << step;
        // isWon() may hold for many steps. exchange returns the old flag, so the win animation
        // starts once and the remaining steps play through it.
        if (board.isWon() && !std::exchange(isCelebrating, true))
          board.game().StartWinAnimation(std::make_shared<WinCoins>(), {});
      }
      // Ends the redirection while the board is alive. Being declared before the board, it would
      // otherwise be destroyed after it.
      excuses.reset();
      if (HasFailure()) return;
    }
  }

  // The game may complain of a level, but not of itself.
  static void ExcuseBadDesign(log::Level level, std::string_view line) {
    if (level != log::Level::Error) return;
    EXPECT_THAT(std::string(line), AnyOf(HasSubstr("LOOP DETECTED"), HasSubstr("MAX DEPTH"),
                                         HasSubstr("free of matches"), HasSubstr("CONVEYOR LIST")));
  }

  // Presses, drags, lets go and swings hammers at any moment, settled or not.
  void Fidget(TestBoard& board) {
    const IntVector2 size = board.board().size;
    // Range leaves out its upper end, so whim runs from 0 to 99. With a finger down, 0 to 39 drag,
    // 40 to 69 let go and 70 to 99 let the board step.
    const int whim = dice.Range(0, 100);
    if (board.screen.outcome == TestScreen::Outcome::OutOfMoves) {
      board.screen.outcome = TestScreen::Outcome::Playing;
      board.game().ContinueGameAfterOffer({.movesCount = 5, .powerups = {{ChipType::Bomb, 2}}});
    } else if (!finger && whim < 2) {
      // whim is 0 or 1 here and doubles as the index, so the limit of 2 must match the size of
      // hammers.
      board.game().Callback_ShowActivatePowerup(hammers[whim]);
    } else if (!finger) {
      finger = Vec2{dice.Range(-1, size.x), dice.Range(0, size.y)};
      board.Press(*finger);
    } else if (whim < 40) {
      board.DragTo(*finger + Vec2(IntVector2::upDownLeftRight[whim % 4].ToVector3()));
    } else if (whim < 70) {
      finger.reset();
      board.Release();
    } else {
      board.Step();
    }
  }

  RandomGenerator dice;
  std::optional<Vec2> finger;
  std::array<TestHammer, 2> hammers{{{PowerupType::Hammer, 10'000}, {PowerupType::PowerHammer, 10'000}}};
};

TEST_P(RandomLevels, StaySoundUnderTheAutomaticPlayer) {
  PlayEachSeed(
      seedsPerTest, 500,
      {.params = {.timeScale = Match3GameParams::fastTimeScale, .isAIPlayer = true, .isHudDissabled = true}},
      [](TestBoard& board) { board.Step(); });
}

TEST_P(RandomLevels, StaySoundUnderRestlessFingers) {
  PlayEachSeed(seedsPerTest / 3, 900, {.params = {.timeScale = 2}},
               [this](TestBoard& board) { Fidget(board); });
}

TEST_P(RandomLevels, StaySoundWithTheirViews) {
  PlayEachSeed(2, 500, {.params = {.timeScale = 2}, .dress = AddPiecePools},
               [this](TestBoard& board) { Fidget(board); });
}

// A lock that a gesture or an action forgot would keep the board from ever settling again.
TEST_P(RandomLevels, ShippedOnesComeToRestAfterRestlessFingers) {
  // The list is returned by value, so it outlives the game it was read from, and that game is gone
  // before the first TestBoard is made.
  const std::vector<LevelDefinition> levels = [] {
    const HeadlessGame game;
    return LevelDB::instance()->levels;
  }();
  dice = RandomGenerator(GetParam());
  for (int round = 0; round < 5; ++round) {
    LevelDefinition level = levels[dice.Range(0, static_cast<int>(levels.size()))];
    SCOPED_TRACE(level.name);
    // A tutorial would refuse swipes other than its scripted one. level is a copy, so the list
    // keeps its tutorials.
    level.tutorialMatches.clear();
    TestBoard board(level, {.params = {.setRandomSeed = true, .randomSeed = GetParam() + round}});
    board.game().isShuffleEnabled = true;
    for (int step = 0; step < 1500; ++step) Fidget(board);
    // The last Fidget may have left a finger down, so the gesture is ended before the board is
    // asked to settle.
    board.Release();
    board.Settle();
  }
}

// Gives 0, 30 and so on to 270, so the automatic player, with 30 seeds a test, covers seeds 0 to
// 299 without a repeat.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomLevels, testing::Range(0, 10 * seedsPerTest, seedsPerTest));

}  // namespace
}  // namespace rivetta::NXMatch3
