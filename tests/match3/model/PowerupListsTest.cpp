/*
 * Checks the lists of what a player can do with powerups and the estimates that rank those moves.
 * PowerupActivations holds the taps and plain swaps, PowerupCombines the swaps of two partners
 * that work together. Both lists are filled on request from the current board, and the goals must
 * be spread over the slots by FillSlotData before a score is asked for.
 */
#include <gtest/gtest.h>

#include "match3/model/matching/PowerupActivations.h"
#include "match3/model/matching/PowerupCombines.h"
#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {
namespace {

// Refills the list on the board, so a reference from an earlier call shows the new contents.
const std::vector<PowerupCombine>& CombinesOn(TestBoard& board) {
  board.board().powerupCombines.Fill(&board.game());
  return board.board().powerupCombines.combines;
}

const std::vector<PowerupActivation>& ActivationsOn(TestBoard& board) {
  board.board().powerupActivations.Fill(&board.game());
  return board.board().powerupActivations.powerups;
}

// Seven by seven chips, all wanted, with the pair in the middle and to its right.
LevelDefinition Field(const std::string& pair) {
  // The pair takes the place of two cells, x 3 and 4 in the row y 3, which leaves 47 ordinary
  // chips of 49 cells. Any colour counts, so an estimate equals the number of chips that are
  // reached.
  const std::string even = "R G R G R G R", odd = "B Y B Y B Y B";
  LevelDefinition level = DrawLevel({even, odd, even, "B Y B " + pair + " Y B", even, odd, even});
  level.goals.goals = {Collect(ItemColor::AnyColor, 99)};
  return level;
}

TEST(PowerupLists, HoldEveryTapSwapAndPairThatIsAllowed) {
  // "R * ." gives three activations, the tap and a swap to either side. In "R * -" the swap
  // between the two powerups moves to the combines, leaving two taps and the swap with the red
  // chip. A disco ball has no activation of its own and needs a partner.
  const struct {
    const char* row;
    std::size_t activations, combines;
  } cases[] = {
      {"R * .", 3, 0},
      {"R * -", 3, 4},
      {"R @ G", 0, 2},
      {"bunny @ .", 0, 0},
      {"R *+wall<> -", 2, 0},
      {"R *+net -", 1, 0},
      {"R+chain * G+ice", 1, 0},
      {"@ ^", 1, 3},
  };
  for (const auto& [row, activations, combines] : cases) {
    TestBoard board{row};
    EXPECT_EQ(ActivationsOn(board).size(), activations) << row;
    EXPECT_EQ(CombinesOn(board).size(), combines) << row;
  }
}

TEST(PowerupCombines, NameEachPairAndEstimateTheGoalsItReaches) {
  using enum CombineType;
  // The crossing rockets reach a row and a column, 13 cells less the pair, so 11. Rocket and bomb
  // reach three rows and three columns, 21 + 21 - 9 = 33 cells, so 31. The disco ball takes the 16
  // red chips of the four even rows and its red partner, 17.
  const struct {
    const char* pair;
    CombineType type;
    int goals;
  } cases[] = {
      {"^ ^", DoubleSeekingMissle, 3 + 3},
      {"- |", DoubleRocket, 11},
      {"* *", DoubleBomb, 47},
      {"@ @", DoubleDiscoBall, 47},
      {"| *", RocketBomb, 31},
      // The missile's own cross, and the line through the first target.
      {"^ -", RocketSeekingMissle, 3 + 7},
      {"^ *", BombSeekingMissle, 3 + 6},
      {"R @", DiscoBallColor, 17},
      {"R+monsterchip @", Unknown, 0},
  };
  for (const auto& [pair, type, goals] : cases) {
    TestBoard board{Field(pair)};
    board.game().goals.FillSlotData(&board.game());
    // Passes the right cell of the pair first and the left one second.
    const PowerupCombine combine{&board.SlotAt({4, 3}), &board.SlotAt({3, 3})};
    EXPECT_EQ(combine.combineType(), type) << pair;
    EXPECT_EQ(combine.GetActionScore(&board.game(), board.game().goals).goalsCount, goals) << pair;
  }
}

TEST(PowerupCombines, EstimateAPowerupOnEachChipOfTheDiscoBallsColour) {
  using enum CombineType;
  // The ball takes red, so a powerup goes on both red chips and their estimates are added up.
  // Chips reached twice count twice: two bombs give 3 + 3 although the row has three chips. A
  // rocket along the row counts three, one across it counts one.
  const struct {
    std::string other;
    CombineType type;
    int goals;
  } cases[] = {
      {"-", DiscoBallRocket, 3 + 1},
      {"*", DiscoBallBomb, 3 + 3},
      {"^", DiscoBallSeekingMissle, 2 + 2 + 2},
  };
  for (const auto& [other, type, goals] : cases) {
    TestBoard board{DrawLevel({"R G R . . @ " + other}), {.goals = {Collect(ItemColor::AnyColor, 99)}}};
    board.game().goals.FillSlotData(&board.game());
    // Called to fill the list that FilterCombines picks from; the returned reference is not
    // needed.
    CombinesOn(board);
    const PowerupCombine combine = board.board().powerupCombines.FilterCombines(type).at(0);
    EXPECT_EQ(combine.GetActionScore(&board.game(), board.game().goals).goalsCount, goals) << other;
  }
}

TEST(PowerupActivations, ScoreASwapWhereThePowerupLands) {
  TestBoard board{{"G R", "G R", "| B"},
                  {.goals = {Collect(ItemColor::Red, 9), Collect(ItemColor::Blue, 9)}}};
  Match3Game& game = board.game();
  game.goals.FillSlotData(&game);
  const auto goalsOf = [&](Slot* exchange) {
    return PowerupActivation{&board.SlotAt({0, 0}), ChipType::VerticalRocket, exchange}
        .GetActionScore(&game, game.goals)
        .goalsCount;
  };
  // A tap fires the rocket up its own column, where the two green chips are not wanted.
  EXPECT_EQ(goalsOf(nullptr), 0);
  // The rocket lands in the right column and hits the two reds, while the blue chip moves to the
  // left column.
  EXPECT_EQ(goalsOf(&board.SlotAt({1, 0})), 2) << "the blue chip is swapped out of the way";
  // The slot holds a blue chip; the kind of powerup is passed in, so a bomb can be weighed before
  // it is there.
  EXPECT_EQ(PowerupActivations::CreatePotentialActivations(ChipType::Bomb, &board.SlotAt({1, 0})).size(), 2u);
}

}  // namespace
}  // namespace rivetta::NXMatch3
