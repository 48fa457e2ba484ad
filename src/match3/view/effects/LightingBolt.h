// The board's handle on a lightning bolt: it puts the two ends on cells, on their chips, or part way
// between. It comes from its pool hidden; Init shows it. Positions are in board space.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

class BoltRenderer;
class Slot;

class LightingBolt final : public Component {
 public:
  Handle<BoltRenderer> bolt;
  Handle<GameObject> particleTransform;

  Slot* startSlot = nullptr;
  Slot* endSlot = nullptr;
  // Lets a later owner find the bolt of a pair of cells.
  bool isSlotPositionsSet = false;
  IntVector2 startSlotPosition;
  IntVector2 endSlotPosition;

  void Init(Slot* start, Slot* end);
  void Init(Vec3 localStart, Vec3 localEnd);
  void SetSlotPositions(IntVector2 start, IntVector2 end);

  void SetStartPosition(Vec3 localPosition);
  // Only while a start cell is bound.
  void SetEndPosition(Vec3 localPosition);
  // From 0, at the source, to 1, at the end cell.
  void SetEndPositionFromLerp(float n);
  void SetPositionFromSlots();
  void SetPositionFromChips();

  void HideParticle();
  void RemoveFromGame() { Destroy(gameObject()); }
};

}  // namespace rivetta::NXMatch3
