// One buried picture. It is dug out in the step in which no cell over it is covered any more, and
// then belongs to the action that flies it to its goal.
#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "match3/model/board/SlotDestroyParams.h"
#include "match3/model/goals/ChipTypeDef.h"
#include "match3/model/level/LevelDefinition.h"
#include "match3/view/WobbleAnimation.h"

namespace rivetta::NXMatch3 {

class BurriedElementBehaviour;
class BurriedElements;
class Match3Game;
class Slot;
class TransformBehaviour;

class BurriedElementPiece : public std::enable_shared_from_this<BurriedElementPiece> {
 public:
  struct Settings {
    Color colorWhenBurried;
    Color colorWhenDugOut;

    RIVETTA_FIELDS(colorWhenBurried, colorWhenDugOut)
  };

  static const Settings& settings();

  // Whether a cell hides what lies under it. A hole never does.
  static bool IsSlotBlocking(const Slot* slot);

  void Init(Match3Game* owner, BurriedElements* elements, const BurriedElement& definition);
  void Update(float deltaTime);

  // Digs the picture out if it is uncovered. The cell, if any, stays locked while it is lifted.
  void OnSlateDestroyed(Slot* destroyedSlot, const SlotDestroyParams* params);

  bool ContainsPosition(IntVector2 position) const { return elementDefinition.ContainsPosition(position); }
  bool IsCompatibleWithPickupGoal(const Slot* slot, ChipTypeDef goal) const;

  void Wobble(const WobbleAnimation::Settings* wobbleSettings);
  void SetColor(Color color);
  void RemoveFromElements();
  void RemoveFromGame();
  TransformBehaviour* transformBehaviour() const;

  BurriedElement elementDefinition;
  Handle<BurriedElementBehaviour> burriedElementBehaviour;

 private:
  bool isCovered() const;

  Match3Game* game = nullptr;
  BurriedElements* burriedElements = nullptr;
  WobbleAnimation wobbleAnimation;
};

}  // namespace rivetta::NXMatch3
