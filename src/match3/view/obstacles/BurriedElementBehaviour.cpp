/*
 * Matches images by exact size and sets the turn from the orientation; without a rotation
 * transform, only the images change.
 */
#include "match3/view/obstacles/BurriedElementBehaviour.h"

#include "app/helpers/NXUtil.h"
#include "engine/scene/GameObject.h"
#include "match3/model/level/LevelDefinition.h"

namespace rivetta::NXMatch3 {

void BurriedElementBehaviour::Init(const BurriedElement& element) {
  for (const auto& [size, image] : elements) NXUtil::SetActive(image, size == element.size);
  if (!rotationTransform) return;
  const bool isVertical = element.orientation == BurriedElement::Orientation::Vertical;
  // Either way the rotation is set outright, so a repeated Init never adds one turn to another.
  rotationTransform->SetLocalRotation(isVertical ? noRotation : AngleAxis(-90, axis::forward));
}

void BurriedElementBehaviour::RemoveFromGame() { Destroy(gameObject()); }

}  // namespace rivetta::NXMatch3
