#include "match3/view/powerups/SeekingMissileBehaviour.h"

#include "app/helpers/NXUtil.h"
#include "engine/particles/Trail.h"

namespace rivetta::NXMatch3 {

void SeekingMissileBehaviour::Init() {
  gameObject().SetActive(true);
  sortingLayer.Set(trailRenderer);
}

void SeekingMissileBehaviour::SetLocalPosition(Vec3 position) {
  if (!glm::any(glm::isnan(position))) gameObject().SetLocalPosition(position);
}

void SeekingMissileBehaviour::SetDirection(Vec2 direction) {
  Turn(NXUtil::SignedAngle(Vec2{0, -1}, direction));
}

void SeekingMissileBehaviour::ClearTrail() {
  if (trailRenderer) trailRenderer->Clear();
}

}  // namespace rivetta::NXMatch3
