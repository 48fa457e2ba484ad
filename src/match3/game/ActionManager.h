// Runs board actions in the order they were added.
//
// Adding an action starts it and gives it one step of zero length, so its locks and first picture
// are in place when AddAction returns. Actions may add others at any time; one added during a pass
// is stepped in that same pass. An ended action is dropped and its cell locks are released.
#pragma once

#include <concepts>
#include <list>
#include <memory>
#include <utility>

#include "match3/game/BoardAction.h"

namespace rivetta::NXMatch3 {

class ActionManager {
 public:
  // Includes actions that have ended since the last pass.
  int ActionCount() const { return static_cast<int>(actions.size()); }
  bool isEmpty() const { return actions.empty(); }

  void AddAction(std::shared_ptr<BoardAction> action) { AddActionAndRun(std::move(action)); }
  void AddActionAndRun(std::shared_ptr<BoardAction> action);

  // Makes an action, hands the arguments to its Init and adds it.
  template <std::derived_from<BoardAction> Kind, class... Arguments>
  std::shared_ptr<Kind> Start(Arguments&&... arguments) {
    auto action = std::make_shared<Kind>();
    action->Init(std::forward<Arguments>(arguments)...);
    AddAction(action);
    return action;
  }

  void OnUpdate(float deltaTime);

 private:
  using Actions = std::list<std::shared_ptr<BoardAction>>;

  Actions::iterator Advance(Actions::iterator entry, float deltaTime);
  static void OnActionRemoved(BoardAction& action);

  Actions actions;
};

}  // namespace rivetta::NXMatch3
