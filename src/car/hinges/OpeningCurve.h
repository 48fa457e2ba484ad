// The easing that everything on a car opens and closes with.
#pragma once

#include "match3/model/settings/Match3Settings.h"

namespace rivetta {

inline float OpeningCurve(float progress) {
  const auto& settings = NXMatch3::Match3Settings::instance().partSettings;
  return settings.useCurves ? settings.timeCurve.Evaluate(progress) : progress;
}

}  // namespace rivetta
