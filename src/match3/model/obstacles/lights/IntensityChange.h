// A timed change of a cell light: dark until the delay has passed, then eased over a range.
#pragma once

#include "app/math/NXMath.h"
#include "engine/data/Fields.h"
#include "match3/model/FloatRange.h"

namespace rivetta::NXMatch3 {

struct IntensityChange {
  // Each gives a copy that differs in one respect.
  IntensityChange IntensityRange(float from, float to) const {
    return {delay, {from, to}, easeCurve, duration};
  }
  IntensityChange Duration(float seconds) const { return {delay, intensityRange, easeCurve, seconds}; }
  IntensityChange Delay(float seconds) const { return {seconds, intensityRange, easeCurve, duration}; }
  IntensityChange EaseCurve(NXMath::CssCubicBezier curve) const {
    return {delay, intensityRange, curve, duration};
  }

  float Intensity(float t) const { return intensityRange.Lerp(easeCurve.Eval(t)); }

  float delay = 0;
  FloatRange intensityRange{};
  NXMath::CssCubicBezier easeCurve{};
  float duration = 0;

  RIVETTA_FIELDS(delay, intensityRange, easeCurve, duration)
};

}  // namespace rivetta::NXMatch3
