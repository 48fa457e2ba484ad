// A level in play, drawn as text, with no window and no views.
//
//   TestBoard board{"G #2 Y",
//                   "R R  G",
//                   "Y G  R"};
//   board.Swap({2, 0}, {2, 1});
//   EXPECT_EQ(board.BoxLevel({1, 2}), 1);
//
// Rows are written top first, and cell (0, 0) is the bottom left one. A cell is one word, or several
// joined by `+` ("R+ice2+carpet"). N is a number; left out, it is 1 for covers and 0 for pieces.
//
//   pieces   R G B Y P O  chips      ?  a random chip      .  nothing      _  no cell at all
//            *  bomb     -  |  rockets     @  disco ball     ^  seeking missile
//            rockN  snowrockN  bunnyN  cookieN  movesN  ginger  hat  hatbombN  hatrocketN
//            hatmissileN  gap (a belt's empty space), and with a colour: R+pot  R+monsterchip
//   covers   #N (box)  net  chainN  iceN  snow  basketN  bubble  hole
//   floor    carpet  slateN  buried (a 1 x 1 picture; wants a slate)  R+monsterN (1 x 1, eats N)
//   cell     gen (generator)  exit (for falling pickups)  jump (over gaps)  inN outN (portal N)
//            wallD  beltD  fallD (gravity), with D one or more of < > ^ v; `fall` alone is none
//
// Unless a test changes the level, nothing refills, the board never shuffles, there are 50 moves,
// the goal cannot be reached and the seed is 1. One TestBoard exists at a time.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "match3/game/Match3Game.h"
#include "match3/game/autoplay/HeadlessLevelScreen.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"

namespace rivetta {
class HeadlessGame;
class LogWatch;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

using Rows = std::vector<std::string>;

// The level of a drawing, for a test to change before it makes a TestBoard of it.
LevelDefinition DrawLevel(const Rows& rows);

// A count of 0 asks for all that the board starts with.
inline GoalConfig Collect(ChipType chipType, int count = 0, ItemColor color = ItemColor::Uncolored) {
  return {.chipType = chipType, .itemColor = color, .collectCount = count};
}
inline GoalConfig Collect(ItemColor color, int count) { return Collect(ChipType::Chip, count, color); }

// Notes down what the level asks its screen to show.
class TestScreen : public HeadlessLevelScreen {
 public:
  InputHandler* inputHandler() override { return pointers; }
  PowerupPlacementHandler* powerupPlacement() override { return placement; }
  void ShowMovesBanner(const std::string& text) override { banners.push_back(text); }
  void ShowArrowsOnAvailablePowerups() override { areArrowsShown = true; }
  void ReinitPowerups() override { areArrowsShown = false; }
  void ShowTapToContinue(Action onTapped) override { tapToContinue = std::move(onTapped); }
  void HideTapToContinue() override { tapToContinue = nullptr; }
  void SetTutorialMaskActive(bool active) override { isTutorialMaskActive = active; }

  InputHandler* pointers = nullptr;
  PowerupPlacementHandler* placement = nullptr;
  std::vector<std::string> banners;
  Action tapToContinue;
  bool areArrowsShown = false;
  bool isTutorialMaskActive = false;
};

class TestBoard {
  std::unique_ptr<HeadlessGame> application;

 public:
  struct Setup {
    // In place of the goal that cannot be reached.
    std::vector<GoalConfig> goals{};
    Match3GameParams params{};
    // Runs before Init: the place to add view pools or to change the settings.
    std::function<void(Match3Game&)> dress{};
    // Parts of the error lines that building or playing the level must log.
    std::vector<std::string> expectedErrors{};
  };

  // The game is started, but has not taken a step.
  TestBoard(std::initializer_list<const char*> rows);
  TestBoard(std::initializer_list<const char*> rows, Setup setup);
  explicit TestBoard(LevelDefinition level);
  TestBoard(LevelDefinition level, Setup setup);
  ~TestBoard();

  LogWatch& log() const;
  Match3Game& game() const { return screen.game(); }
  Match3Board& board() const { return *game().board; }

  // Frames of 1/60 s.
  void Step(int frames = 1);
  void Wait(float seconds);
  // These two fail the test after a minute of game time. Settle takes at least one step, and ends
  // once nothing moves, runs or is due.
  void StepUntil(const std::function<bool()>& isDone);
  void Settle();

  // Each of these settles the board afterwards. Swap answers whether the game took the swap on.
  bool Swap(IntVector2 from, IntVector2 to);
  void Tap(IntVector2 cell);
  // One plain hit on the cell alone, as a hammer's; it is not a move.
  void Hit(IntVector2 cell);

  // A finger, at positions in cells. Each call takes one step, and does not settle.
  void Press(Vec2 cell);
  void DragTo(Vec2 cell);
  void Release();

  // The board's pieces, one character a cell: chips and powerups as above, b bunny, c cookie,
  // m more moves, g ginger, # a box, X anything else that fills a cell.
  Rows Picture() const;
  char PieceAt(IntVector2 cell) const;
  // How often the character is in the picture.
  int Count(char piece) const;

  Slot& SlotAt(IntVector2 cell) const;
  Chip* ChipAt(IntVector2 cell) const { return SlotAt(cell).chip(); }
  template <class Part>
  Part* Find(IntVector2 cell) const {
    return SlotAt(cell).GetSlotComponent<Part>();
  }
  // The hits that the cell's component of that class still takes; 0 without one.
  template <class Part>
  int LevelOf(IntVector2 cell) const {
    const Part* part = Find<Part>(cell);
    return part ? part->blockerLevel() : 0;
  }
  // Of the cell's topmost box, chain or net.
  int BoxLevel(IntVector2 cell) const;
  int Remaining(int goalIndex = 0) const { return game().goals.goals.at(goalIndex)->RemainingCount(); }
  int movesMade() const { return board().userMovesCount; }
  bool isWon() const { return screen.outcome == TestScreen::Outcome::Won; }

  TestScreen screen;

 private:
  Vec2 ScreenPoint(Vec2 cell) const;
  InputHandler& TouchedHandler() const;

  Handle<Camera> camera;
  Vec2 finger{0};
};

}  // namespace rivetta::NXMatch3
