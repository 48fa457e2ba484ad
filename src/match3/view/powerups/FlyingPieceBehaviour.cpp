#include "match3/view/powerups/FlyingPieceBehaviour.h"

#include "app/helpers/NXUtil.h"
#include "engine/core/Frame.h"

namespace rivetta::NXMatch3 {

void FlyingPieceBehaviour::RemoveFromGameAfter(float duration) {
  NXUtil::SetActive(rocketTransform, false);
  // A hidden object runs no routines, and has nothing left to fade.
  if (!gameObject().activeInHierarchy()) return RemoveFromGame();
  StartRoutine(DoRemoveAfter(duration));
}

Routine FlyingPieceBehaviour::DoRemoveAfter(float duration) {
  Routine wait = WaitSeconds(duration);
  co_await wait;
  RemoveFromGame();
}

void FlyingPieceBehaviour::Turn(float degrees) {
  if (rotatorTransform) rotatorTransform->SetLocalRotation(AngleAxis(degrees, axis::forward));
}

}  // namespace rivetta::NXMatch3
