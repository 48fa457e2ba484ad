/*
 * Runs the board's timed sequences and looks at them at chosen moments: the shuffle of a stuck
 * board, the win celebration, the board's flight in and out, and the camera shake. A sequence is
 * started by a call on the game, or by a Step that finds the need for it; Step, Wait and StepUntil
 * then move time on. The win tests share a fixture whose Win() builds a board that is already won,
 * and it must run before the fixture's board is used.
 */
#include <gmock/gmock.h>

#include "engine/scene/GameObject.h"
#include "match3/game/sequences/CameraShaker.h"
#include "match3/game/sequences/Sequences.h"
#include "match3/model/matching/PotentialMatches.h"
#include "match3/model/settings/Match3Settings.h"
#include "support/TestBoard.h"
#include "support/Weightless.h"

namespace rivetta::NXMatch3 {
namespace {

TEST(Shuffle, GivesAStuckBoardAMoveAndLeavesTheRestAlone) {
  TestBoard board{"R G B Y P",
                  "B Y P R G",
                  "P R G B Y",
                  "G B Y P bunny"};
  board.game().isShuffleEnabled = true;
  board.ChipAt({0, 0})->AttachGrowingElement(nullptr);
  board.Step();
  ASSERT_TRUE(board.board().isShufflingBoard);
  board.Wait(0.9f);
  // The one Step made the count 1. It stays there through the wait, so the board's own frames
  // stand still during a shuffle.
  EXPECT_EQ(board.board().currentFrameIndex, 1);

  board.Settle();
  EXPECT_GT(board.board().potentialMatches.MatchesCount(), 0);
  EXPECT_EQ(board.Count('.'), 0);
  EXPECT_EQ(board.PieceAt({4, 0}), 'b');
  EXPECT_EQ(board.PieceAt({0, 0}), 'G');
  EXPECT_TRUE(board.ChipAt({0, 0})->hasGrowingElement);
}

TEST(Shuffle, IsNotNeededWhileAPowerupCanBeTapped) {
  TestBoard board{"R G *"};
  board.game().isShuffleEnabled = true;
  board.Step(2);
  EXPECT_FALSE(board.board().isShufflingBoard);
}

class WinSequence : public testing::Test {
 protected:
  // With no goal to collect, the level counts as won after one step. A failed ASSERT leaves just
  // this function, not the test that called it.
  void Win(int movesLeft) {
    LevelDefinition level = Weightless(Rows(6, "? ? ? ? ? ?"));
    level.slots[0].chipType = ChipType::DiscoBall;
    level.slots[35].chipType = ChipType::Bomb;
    level.goals = {.movesCount = movesLeft};
    board.emplace(level);
    board->Step();
    ASSERT_TRUE(board->isWon());
    board->game().StartWinAnimation(coins, [this] { ++completions; });
  }

  int PowerupsOnBoard() const {
    return board->Count('*') + board->Count('-') + board->Count('|') + board->Count('^') + board->Count('@');
  }

  std::optional<TestBoard> board;
  const std::shared_ptr<WinCoins> coins = std::make_shared<WinCoins>(WinCoins{.baseStageWonCoins = 50});
  int completions = 0;
};

TEST_F(WinSequence, TurnsEveryMoveLeftIntoAPowerupAndPaysForAll) {
  Win(8);
  board->StepUntil([&] { return board->game().isBoardFullySettled(); });
  // 8 from the moves left and 2 that the level began with.
  EXPECT_EQ(PowerupsOnBoard(), 10);
  EXPECT_EQ(board->Count('@'), 1);
  // The disco ball pays 5, the nine other powerups 1 each, and a bomb 1 more. With no moves left,
  // the ball and the level's own bomb make 5 + 1 + 1 = 7.
  EXPECT_EQ(coins->additionalCoins, 5 + 9 + board->Count('*'));

  board->StepUntil([&] { return completions > 0; });
  EXPECT_EQ(PowerupsOnBoard(), 0);
  EXPECT_EQ(board->board().currentCoins, 50 + coins->additionalCoins);
  EXPECT_FALSE(board->screen.tapToContinue);
}

TEST_F(WinSequence, ATapEndsItAtOnceAndForGood) {
  Win(0);
  EXPECT_EQ(coins->additionalCoins, 7);
  board->screen.tapToContinue();
  EXPECT_EQ(completions, 1);
  board->Wait(10);
  EXPECT_EQ(completions, 1);
}

TEST(BoardFlight, ComesInToWhereTheBoardStoodAndLeavesByTheOffset) {
  TestBoard board{"R"};
  const GameObject& container = *board.game().boardContainer;
  board.game().StartInAnimation();
  EXPECT_GT(glm::length(container.localPosition()), 100);
  board.Wait(2);
  EXPECT_EQ(container.localPosition(), Vec3(0));
  EXPECT_EQ(container.localScale(), Vec3(1));

  board.game().StartWinScreenBoardAnimation();
  board.Wait(2);
  EXPECT_EQ(container.localPosition(),
            Match3Settings::instance().Get<WinScreenBoardOutAnimation>("winScreenBoardOutAnimation").offset);
}

TEST(BoardFlight, ThatTakesNoTimeArrivesAtOnce) {
  TestBoard board{"R"};
  Match3Settings& settings = Match3Settings::instance();
  settings.Get<WinScreenBoardInAnimation>("winScreenInAnimation").duration = 0;
  auto& out = settings.Get<WinScreenBoardOutAnimation>("winScreenBoardOutAnimation");
  out.duration = 0;
  const GameObject& container = *board.game().boardContainer;

  board.game().StartInAnimation();
  EXPECT_EQ(container.localPosition(), Vec3(0));
  EXPECT_EQ(container.localScale(), Vec3(1));
  // With no duration, flying in is over inside the call itself, while flying out still needs one
  // step.
  board.game().StartWinScreenBoardAnimation();
  board.Step();
  EXPECT_EQ(container.localPosition(), out.offset);
}

TEST(CameraShake, FadesBackToRestAndIsOffAtScaleZero) {
  TestBoard board{"R"};
  GameObject& shaken = board.game().gameObject().AddChild("shaker");
  board.game().cameraShaker = shaken.AddComponent<CameraShaker>();
  // The same shaker serves both rounds, so scale 0 is tried after a real shake has ended and must
  // show no offset at all.
  for (const float scale : {1.f, 0.f}) {
    Match3Settings::instance().generalSettings.shakeScale = scale;
    board.game().ShakeCamera(
        {.magnitude = 5, .roughness = 14, .fadeOutTime = 0.3f, .posInfluence = {1, 1, 0}});
    board.Step();
    EXPECT_EQ(shaken.localPosition() != Vec3(0), scale > 0);
    board.Wait(0.3f);
    EXPECT_EQ(shaken.localPosition(), Vec3(0));
  }
}

}  // namespace
}  // namespace rivetta::NXMatch3
