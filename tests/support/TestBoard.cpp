/*
 * Starts a real match-3 level without a window and lets a test play it frame by frame. The
 * constructors all end in the one that takes a level and a Setup, which makes the application, a
 * camera and the input handlers, then has the screen play the level. Swap, Tap, Hit and the finger
 * calls act on the game; Step drives the application, and Settle repeats it until the board is
 * quiet. Picture, Count and the slot lookups read the board as it stands and take no step.
 */
#include "support/TestBoard.h"

#include <gtest/gtest.h>

#include "app/input/InputHandler.h"
#include "engine/core/Frame.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "match3/game/boosters/PowerupPlacementHandler.h"
#include "match3/model/obstacles/blockers/NetMatchOrDestroyNextToLock.h"
#include "support/HeadlessGame.h"

namespace rivetta::NXMatch3 {

namespace {

constexpr int patienceInFrames = 60 * 60;
// Makes a cell as large on the screen as a real one.
constexpr float cellsSeenFromCentre = 5;

}  // namespace

TestBoard::TestBoard(std::initializer_list<const char*> rows) : TestBoard(rows, {}) {}

TestBoard::TestBoard(std::initializer_list<const char*> rows, Setup setup)
    : TestBoard(DrawLevel(Rows(rows.begin(), rows.end())), std::move(setup)) {}

TestBoard::TestBoard(LevelDefinition level) : TestBoard(std::move(level), {}) {}

TestBoard::TestBoard(LevelDefinition level, Setup setup) : application(std::make_unique<HeadlessGame>()) {
  // Registered before anything else is built, since building the level can already log these
  // lines.
  for (const std::string& part : setup.expectedErrors) application->log.ExpectError(part);
  GameObject& root = World::current().activeScene().AddRoot("TestScreen");
  camera = root.AddChild("camera").AddComponent<Camera>();
  camera->orthographicSize = cellsSeenFromCentre;
  camera->gameObject().SetPosition({0, 0, -10});
  screen.pointers = &root.AddComponent<InputHandler>();
  GameObject& placement = root.AddChild("powerupPlacement");
  screen.placement = &placement.AddComponent<PowerupPlacementHandler>();
  screen.placement->inputHandler = placement.AddComponent<InputHandler>();
  placement.SetActive(false);

  if (!setup.goals.empty()) level.goals.goals = setup.goals;
  setup.params.level = std::move(level);
  // The exchange leaves the flag true and gives its old value: a test that had not set it gets
  // seed 1, one that had keeps its own randomSeed.
  if (!std::exchange(setup.params.setRandomSeed, true)) setup.params.randomSeed = 1;
  screen.Play(std::move(setup.params), [&](Match3Game& game) {
    game.isShuffleEnabled = false;
    // Runs after shuffling is turned off, so that `dress` can turn it on again.
    if (setup.dress) setup.dress(game);
  });
}

TestBoard::~TestBoard() = default;

LogWatch& TestBoard::log() const { return application->log; }

void TestBoard::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) application->Step();
}

// Part of a frame counts as a whole one: 0.02 s is 1.2 frames and takes 2.
void TestBoard::Wait(float seconds) { Step(CeilToInt(seconds / frame::nominalSeconds)); }

void TestBoard::StepUntil(const std::function<bool()>& isDone) {
  // A failed assertion returns from this function only; its caller still carries on.
  for (int frame = 0; !isDone(); ++frame) {
    ASSERT_LT(frame, patienceInFrames) << "Waited in vain at " << testing::PrintToString(Picture());
    Step();
  }
}

// Belts and bubbles begin only in the steps after the board has first come to rest.
void TestBoard::Settle() {
  constexpr int quietStepsNeeded = 3;
  int quietSteps = 0;
  Step();
  StepUntil([&] {
    // One restless check sets the count back to 0: quiet, quiet, moving, then three times quiet
    // ends at the sixth check. A game that has ended is judged by other signs, as its board may
    // have been suspended.
    const bool isQuiet = board().isGameEnded ? board().isUpdateSuspended || game().isBoardFullySettled()
                                             : board().isBoardSettled && !game().isUserInteractionSuspended();
    quietSteps = isQuiet ? quietSteps + 1 : 0;
    return quietSteps >= quietStepsNeeded;
  });
}

bool TestBoard::Swap(IntVector2 from, IntVector2 to) {
  const bool isTaken = game().TrySwitchSlots(from, to, false);
  Settle();
  return isTaken;
}

void TestBoard::Tap(IntVector2 cell) {
  game().TapOnSlot(cell);
  Settle();
}

void TestBoard::Hit(IntVector2 cell) {
  auto hit = std::make_shared<SlotDestroyParams>();
  hit->isNeigbourDestroySuspended = true;
  SlotAt(cell).OnDestroySlot(std::move(hit));
  Settle();
}

Vec2 TestBoard::ScreenPoint(Vec2 cell) const {
  return camera->WorldToScreenPoint(game().LocalToWorldPosition(game().bottomLeft() + Vec3(cell, 0)));
}

InputHandler& TestBoard::TouchedHandler() const {
  return screen.placement->isLive() ? *screen.placement->inputHandler : *screen.pointers;
}

void TestBoard::Press(Vec2 cell) {
  finger = ScreenPoint(cell);
  TouchedHandler().OnPointerDown({.position = finger});
  Step();
}

void TestBoard::DragTo(Vec2 cell) {
  finger = ScreenPoint(cell);
  TouchedHandler().OnDrag({.position = finger});
  Step();
}

// The finger lifts where Press or DragTo last left it.
void TestBoard::Release() {
  TouchedHandler().OnPointerUp({.position = finger});
  Step();
}

Rows TestBoard::Picture() const {
  Rows rows;
  // Goes from the highest y down, so the rows come out in the order in which a test writes them.
  for (int y = board().size.y - 1; y >= 0; --y) {
    std::string& row = rows.emplace_back();
    for (int x = 0; x < board().size.x; ++x) {
      if (x > 0) row += ' ';
      row += PieceAt({x, y});
    }
  }
  return rows;
}

int TestBoard::Count(char piece) const {
  int count = 0;
  for (const std::string& row : Picture()) count += static_cast<int>(std::ranges::count(row, piece));
  return count;
}

Slot& TestBoard::SlotAt(IntVector2 cell) const {
  if (Slot* slot = game().GetSlot(cell)) return *slot;
  throw std::out_of_range("The test board has no cell " + cell.ToString());
}

int TestBoard::BoxLevel(IntVector2 cell) const { return LevelOf<NetMatchOrDestroyNextToLock>(cell); }

}  // namespace rivetta::NXMatch3
