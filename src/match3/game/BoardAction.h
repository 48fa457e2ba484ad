// A timed effect on the board: a swap, a blast, a flying piece, the hint.
//
// An ActionManager starts it, steps it until `isAlive` reads false, and then releases every cell
// lock that was made from `lockContainer`. Actions are shared, so a creator may keep one to ask
// whether it has ended, or to Reset it and add it again.
#pragma once

#include "match3/model/board/Lock.h"

namespace rivetta::NXMatch3 {

class ActionManager;

class BoardAction {
 public:
  BoardAction() = default;
  BoardAction(const BoardAction&) = delete;
  BoardAction& operator=(const BoardAction&) = delete;
  virtual ~BoardAction() = default;

  // Makes the manager call OnStart again.
  virtual void Reset() { isStarted = false; }

  virtual void OnStart(ActionManager& /*manager*/) {
    isAlive = true;
    isStarted = true;
  }

  // Asks the action to end early. Only those that merely show something listen.
  virtual void Stop() {}

  // `deltaTime` is 0 in the step that runs while the action is being added.
  virtual void OnUpdate(float /*deltaTime*/) {}

  LockContainer lockContainer;
  bool isAlive = false;
  bool isStarted = false;
};

}  // namespace rivetta::NXMatch3
