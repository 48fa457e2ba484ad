// The short scale pulse of a piece when something beside it is hit. It borrows its settings, and
// leaves the view at the curve's last value.
#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"

namespace rivetta::NXMatch3 {

class TransformBehaviour;

class WobbleAnimation {
 public:
  struct Settings {
    float startScale = 0.8f;
    float endScale = 1;
    bool directDriveScaleCurve = false;  // the curve's value is the scale itself
    Curve scaleCurve;
    float duration = 0;
    RIVETTA_FIELDS(startScale, endScale, directDriveScaleCurve, scaleCurve, duration)
  };

  // The pulse that chips and most obstacles use.
  static const Settings& chipWobbleSettings();

  // Starts a pulse, or restarts the one that is running. Either argument may be null.
  void Init(const Settings* pulse, TransformBehaviour* view);
  void Update(float deltaTime) {
    if (isActive()) Advance(deltaTime);
  }

  bool isActive() const { return settings && time < settings->duration; }
  Vec3 scale() const;

 private:
  void Advance(float deltaTime);

  float time = 0;
  const Settings* settings = nullptr;
  Handle<TransformBehaviour> transform;
};

}  // namespace rivetta::NXMatch3
