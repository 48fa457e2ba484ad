/*
 * Checks when the manager steps, ends and restarts its actions, using a small action that records
 * what happens to it. Adding an action starts it and steps it once with a time of 0; further steps
 * come from OnUpdate. An action with a life of 1 or less is therefore over before the adding call
 * returns.
 */
#include <gmock/gmock.h>

#include "match3/game/ActionManager.h"
#include "match3/model/board/Slot.h"

namespace rivetta::NXMatch3 {
namespace {

using testing::ElementsAre;

// Notes the time of each step, and ends after a number of them.
struct Counted : BoardAction {
  void Init(int stepsToLive) { life = stepsToLive; }
  void OnStart(ActionManager& manager) override {
    BoardAction::OnStart(manager);
    ++starts;
  }
  void OnUpdate(float deltaTime) override {
    steps.push_back(deltaTime);
    // The callback is cleared as it is taken out, so it runs in one step only.
    if (onStep) std::exchange(onStep, nullptr)();
    isAlive = --life > 0;
  }

  int life = 0;
  int starts = 0;
  std::vector<float> steps;
  std::function<void()> onStep;
};

TEST(ActionManager, DropsAnActionAndItsLocksInTheStepInWhichItEnds) {
  Slot slot;
  ActionManager manager;
  const auto atOnce = std::make_shared<Counted>();
  atOnce->lockContainer.NewLock()->LockSlot(&slot);
  // Init was not called, so life is 0 and the step made on adding ends the action. The test still
  // holds the pointer, so the lock goes without the action being destroyed.
  manager.AddAction(atOnce);
  EXPECT_EQ(manager.ActionCount(), 0);
  EXPECT_EQ(slot.LockCount(), 0);

  const auto later = manager.Start<Counted>(2);
  later->lockContainer.NewLock()->LockSlot(&slot);
  EXPECT_EQ(manager.ActionCount(), 1);
  manager.OnUpdate(0.5f);
  EXPECT_EQ(manager.ActionCount(), 0);
  EXPECT_EQ(slot.LockCount(), 0);
}

TEST(ActionManager, StepsAnActionThatIsAddedByTheLastOneInTheSamePass) {
  ActionManager manager;
  std::shared_ptr<Counted> child;
  // The callback is set after the step of 0, so it fires inside OnUpdate. The child gets 0 on
  // being added and 0.5 from the same pass.
  manager.Start<Counted>(2)->onStep = [&] { child = manager.Start<Counted>(5); };
  manager.OnUpdate(0.5f);
  EXPECT_THAT(child->steps, ElementsAre(0, 0.5f));
}

TEST(ActionManager, StartsAnActionAgainOnlyAfterAReset) {
  ActionManager manager;
  const auto action = manager.Start<Counted>(1);
  manager.AddAction(action);
  EXPECT_EQ(action->starts, 1);
  action->Reset();
  manager.AddAction(action);
  EXPECT_EQ(action->starts, 2);
}

}  // namespace
}  // namespace rivetta::NXMatch3
