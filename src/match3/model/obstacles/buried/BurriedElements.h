// The pictures that still lie buried under a board's cells.
//
// One whose anchor is on a conveyor belt is not among them: it travels as a SlotBurriedElement.
#pragma once

#include <memory>
#include <vector>

#include "match3/model/IntVector2.h"
#include "match3/model/board/SlotDestroyParams.h"
#include "match3/model/goals/ChipTypeDef.h"

namespace rivetta::NXMatch3 {

class BurriedElementPiece;
class Match3Game;
class Match3Goals;
class Slot;
struct LevelDefinition;

class BurriedElements {
 public:
  void Init(Match3Game* game, const LevelDefinition& level);
  void Update(float deltaTime);

  // Digs out at once whatever the slate was the last cover of.
  void OnSlateDestroyed(Slot* slot, const SlotDestroyParams* params);

  bool ContainsPosition(IntVector2 position) const;
  bool IsCompatibleWithPickupGoal(const Slot* slot, ChipTypeDef goal) const;
  void AddToGoalsAtStart(Match3Goals& goals) const;
  void Remove(const BurriedElementPiece* piece);
  void WobbleAll();

  // In level order.
  std::vector<std::shared_ptr<BurriedElementPiece>> elementPieces;

 private:
  template <class Visit>
  void ForEachPiece(Visit visit);
};

}  // namespace rivetta::NXMatch3
