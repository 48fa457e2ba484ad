#include "match3/game/ActionManager.h"

namespace rivetta::NXMatch3 {

void ActionManager::AddActionAndRun(std::shared_ptr<BoardAction> action) {
  Advance(actions.insert(actions.end(), std::move(action)), 0);
}

void ActionManager::OnUpdate(float deltaTime) {
  for (auto entry = actions.begin(); entry != actions.end();) entry = Advance(entry, deltaTime);
}

// The following entry is looked up only after the step, which may have appended to the list.
ActionManager::Actions::iterator ActionManager::Advance(Actions::iterator entry, float deltaTime) {
  BoardAction& action = **entry;
  if (!action.isStarted) action.OnStart(*this);
  if (action.isAlive) action.OnUpdate(deltaTime);
  if (action.isAlive) return std::next(entry);

  OnActionRemoved(action);
  return actions.erase(entry);
}

void ActionManager::OnActionRemoved(BoardAction& action) { action.lockContainer.UnlockAll(); }

}  // namespace rivetta::NXMatch3
