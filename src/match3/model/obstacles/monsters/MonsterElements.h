// The monsters of a board. Each covers a rectangle of cells and eats the chips of its colour that
// are destroyed anywhere; when it is full it flies to its goal and its cells fill up again.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "match3/model/goals/ChipTypeDef.h"
#include "match3/model/level/LevelDefinition.h"

namespace rivetta::NXMatch3 {

class Match3Game;
class Match3Goals;
class MonsterElementBehaviour;
class MonsterElementSlotComponent;
class Slot;

// One monster. It keeps its address for the life of the board, full or not.
class MonsterElementPieces {
 public:
  void Init(Match3Game* game, const MonsterElement& definition);

  bool isCollected() const { return collectedCount >= element.numberToCollect; }
  // False as soon as enough chips are on their way.
  bool isMoreChipsRequiredToCollect() const;
  bool IsHungryFor(ItemColor color) const {
    return element.itemColor == color && isMoreChipsRequiredToCollect();
  }

  void OnStartCollectAnimation() { ++collectedAnimationsStarted; }
  void OnCollected(Match3Game* game);
  Vec3 LocalPositionOfCenter(const Match3Game* game) const;

  MonsterElement element;
  int collectedCount = 0;

 private:
  Vec3 MiddleOfCells(const Match3Game* game) const;
  void Leave(Match3Game* game);

  std::vector<std::shared_ptr<MonsterElementSlotComponent>> slotComponents;
  Handle<MonsterElementBehaviour> elementBehaviour;
  int collectedAnimationsStarted = 0;
};

class MonsterElements {
 public:
  void Init(Match3Game* game, const LevelDefinition& level);

  // The first monster that is hungry for such a chip, or null.
  MonsterElementPieces* GetPieceThatNeedsFeeding(ChipTypeDef chip);
  // A chip that a monster would eat counts as a piece of that monster's goal.
  bool IsCompatibleWithPickupGoal(const Slot* slot, ChipTypeDef goal) const;
  void AddToGoalsAtStart(Match3Goals& goals) const;

  // In level order.
  std::deque<MonsterElementPieces> pieces;
};

}  // namespace rivetta::NXMatch3
