/*
 * Shows a seeking missile in flight: sets the trail's sorting, puts a picture on the cargo and
 * turns the missile along its path.
 */
#include "match3/view/powerups/SeekingMissileBehaviour.h"

#include "app/helpers/NXUtil.h"
#include "engine/particles/Trail.h"
#include "engine/render/SpriteRenderer.h"
#include "match3/model/settings/Match3Settings.h"

namespace rivetta::NXMatch3 {

void SeekingMissileBehaviour::Init() {
  gameObject().SetActive(true);
  sortingLayer.Set(trailRenderer);
}

void SeekingMissileBehaviour::ShowCargo(ChipType chipType) {
  const auto* display = Match3Settings::instance().GetChipDisplaySettings(chipType, ItemColor::Uncolored);
  // Without a cargo renderer or display settings for the chip, the picture stays as it was.
  if (cargo && display) cargo->sprite = Sprite::Find(display->displaySprite);
}

void SeekingMissileBehaviour::SetLocalPosition(Vec3 position) {
  if (!glm::any(glm::isnan(position))) gameObject().SetLocalPosition(position);
}

void SeekingMissileBehaviour::SetDirection(Vec2 direction) {
  // Down is the rest pose: direction (0, -1) gives a turn of 0.
  Turn(NXUtil::SignedAngle(Vec2{0, -1}, direction));
}

void SeekingMissileBehaviour::ClearTrail() {
  if (trailRenderer) trailRenderer->Clear();
}

}  // namespace rivetta::NXMatch3
