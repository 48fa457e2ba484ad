// One pot of a growing element, whose flower grows in on frame time.
#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta::NXMatch3 {

class GrowingElementPot final : public Component {
 public:
  struct Settings {
    Vec3 startScale{0};
    Vec3 endScale{1};
    Curve scaleCurve;
    float scaleDuration = 0;
    RIVETTA_FIELDS(startScale, endScale, scaleCurve, scaleDuration)
  };

  static const Settings& settings();

  Handle<GameObject> scaleTransform;
  Handle<GameObject> flowerTransform;
  Handle<GameObject> stemTransform;

  void AnimateIn() { animationEnum = DoAnimateIn(); }
  // Ends at full size.
  void StopAnimation();
  void SetActve(bool active);
  Vec3 WorldPositionForFlower() const;

 private:
  void Update() override { animationEnum.StepOrClear(); }
  Routine DoAnimateIn();

  Routine animationEnum;
};

}  // namespace rivetta::NXMatch3
