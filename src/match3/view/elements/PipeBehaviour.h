// One end of a portal or of a conveyor belt. An exit points along the flow and an entrance against it.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rivetta {
class SpriteRenderer;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class Slot;

class PipeBehaviour final : public Component {
 public:
  Handle<GameObject> rotator;
  Handle<GameObject> scaler;
  std::vector<Handle<SpriteRenderer>> coloredSprites;
  Handle<GameObject> offsetPositionTransform;
  Handle<GameObject> exitTransform;  // the mouth, where particles appear
  std::vector<Handle<GameObject>> visibleWhenEntrance;
  std::vector<Handle<GameObject>> visibleWhenExit;

  void Init(const Slot* slot, bool isExit);
  void Init(Vec3 center, Vec3 direction, bool isExit);
  // Each sprite keeps its own alpha.
  void SetColor(Color color);
  // Swells the pipe across its flow.
  void SetScale(float scale);
  void SetOffsetPosition(Vec3 offsetPosition);
  // In board space: the far side of the neighbouring cell, which the pipe covers.
  Vec3 farEnd() const;
};

}  // namespace rivetta::NXMatch3
