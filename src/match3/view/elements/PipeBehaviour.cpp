/*
 * Places one pipe end on a cell, turns it by the flow and by its role, and shows the parts for
 * that role.
 */
#include "match3/view/elements/PipeBehaviour.h"

#include "app/helpers/NXUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "match3/model/board/Slot.h"

namespace rivetta::NXMatch3 {

void PipeBehaviour::Init(const Slot* slot, bool isExit) {
  const auto directions = slot->gravity.forceDirections();
  // A slot without a forced direction counts as flowing down; if it has several, the first one
  // decides.
  Init(slot->localPositionOfCenter(), directions.empty() ? axis::down : directions.front().ToVector3(),
       isExit);
}

void PipeBehaviour::Init(Vec3 center, Vec3 direction, bool isExit) {
  const float angle = NXUtil::VisualRotationAngleUpAxis(direction);
  // For the same flow the two ends face opposite ways, hence the half turn.
  if (rotator) rotator->SetLocalRotation(AngleAxis(isExit ? angle : angle + 180, axis::back));
  gameObject().SetLocalPosition(center);
  for (GameObject* part : visibleWhenExit) NXUtil::SetActive(part, isExit);
  for (GameObject* part : visibleWhenEntrance) NXUtil::SetActive(part, !isExit);
}

Vec3 PipeBehaviour::farEnd() const {
  const Quat facing = rotator ? rotator->localRotation() : noRotation;
  // Half of its own cell plus the whole neighbour makes 1.5. With a downward flow this lies below
  // an entrance and above an exit. It reads what Init has set.
  return gameObject().localPosition() + facing * (axis::down * 1.5f);
}

void PipeBehaviour::SetColor(Color color) {
  for (SpriteRenderer* sprite : coloredSprites) {
    if (sprite) sprite->color = color.WithAlpha(sprite->color.a);
  }
}

void PipeBehaviour::SetScale(float scale) {
  if (scaler) scaler->SetLocalScale({scale, 1, 1});
}

void PipeBehaviour::SetOffsetPosition(Vec3 offsetPosition) {
  if (offsetPositionTransform) offsetPositionTransform->SetLocalPosition(offsetPosition);
}

}  // namespace rivetta::NXMatch3
