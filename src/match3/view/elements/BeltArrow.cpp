/*
 * Turns the object each frame, at a limited rate, toward the conveyor direction of the board cell
 * under it.
 */
#include "match3/view/elements/BeltArrow.h"

#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"
#include "match3/game/Match3Game.h"

namespace rivetta::NXMatch3 {

namespace {

constexpr float degreesPerSecond = 540;

}  // namespace

void BeltArrow::Start() { angle = beltAngle(); }

void BeltArrow::LateUpdate() {
  // DeltaAngle takes the short way round: from 350 to 10 degrees it gives 20, not -340. A frame of
  // 1/60 s turns at most 9 degrees, so a quarter turn takes ten frames.
  angle += MoveTowards(0, DeltaAngle(angle, beltAngle()), degreesPerSecond * frame::Seconds());
  gameObject().SetLocalRotation(AngleAxis(angle, axis::forward));
}

float BeltArrow::beltAngle() const {
  if (!game) return angle;
  const Vec3 position = game->WorldToBoardPosition(gameObject().position());
  const SlotDefinition* cell = game->level.GetSlot(game->BoardPositionFromLocalPositionRound(position));
  if (!cell || !cell->isConveyorDirectionSet()) return angle;
  return SignedAngle(axis::right, cell->conveyorDirection.ToVector3(), axis::forward);
}

}  // namespace rivetta::NXMatch3
