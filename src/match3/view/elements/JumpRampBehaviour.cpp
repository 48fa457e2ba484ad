/*
 * Places and turns the ramp once in Init, then scrolls its texture on frame time.
 */
#include "match3/view/elements/JumpRampBehaviour.h"

#include "app/helpers/NXUtil.h"
#include "engine/core/Frame.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "match3/model/settings/Match3Settings.h"

namespace rivetta::NXMatch3 {

void JumpRampBehaviour::Init(Vec3 position, IntVector2 direction) {
  gameObject().SetLocalPosition(position);
  const float angle = NXUtil::VisualRotationAngleUpAxis(direction.ToVector3());
  // The angle is measured from up but the rotator points right when unrotated, so right, at 90,
  // must come out as zero.
  if (rotator) rotator->SetLocalRotation(AngleAxis(angle - 90, axis::back));
  gameObject().SetActive(true);
}

void JumpRampBehaviour::Update() {
  if (!spriteMesh) return;
  // Repeat wraps the offset: 0.98 plus 0.05 becomes 0.03.
  spriteOffset = Repeat(spriteOffset + frame::Seconds() * Match3Settings::instance().exitScrollSpeed, 1);
  if (const MaterialPtr material = spriteMesh->sharedMaterial())
    material->SetMainTextureOffset({0, spriteOffset});
}

}  // namespace rivetta::NXMatch3
