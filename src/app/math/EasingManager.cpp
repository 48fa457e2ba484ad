/*
 * Computes an eased value from an equation and a progress. The enumerator's number is split into a
 * family, which picks a function from a table, and a form, which says how that function is
 * mirrored, halved or used as it is. Only the In curves are written out, so a change to one
 * reaches all four of its forms.
 */
#include "app/math/EasingManager.h"

#include <array>
#include <cmath>

#include "engine/core/Math.h"

namespace rivetta::EasingManager {
namespace {

constexpr float backOvershoot = 1.70158f;
constexpr float elasticPeriod = 0.3f;

// Each family is given by its In form; the other three forms are made of mirrored and halved copies of it.
using EaseIn = float (*)(float t);

float Quad(float t) { return t * t; }
// Without the special case the curve would start at 2^-10, about 0.001, instead of 0.
float Expo(float t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Quint(float t) { return t * t * t * t * t; }
// Needs t within -1..1; beyond that the root is taken of a negative number and the result is NaN.
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
float Sine(float t) { return 1 - std::cos(t * pi / 2); }

template <float period>
float Elastic(float t) {
  // Pins both ends. With the period 0.3 the formula alone would give about -0.0005 at 0.
  if (t == 0 || t == 1) return t;
  return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * pi / period);
}

// Works on the time left, as four parabolas that meet at 0. For t = 0.5, `left` is 0.5 and falls
// in the second arc, which gives 1 - (0.015625 + 0.75) = 0.234375.
float Bounce(float t) {
  const float left = 1 - t;
  const auto arc = [left](float centre, float height) {
    const float offset = left - centre / 2.75f;
    return 1 - (7.5625f * offset * offset + height);
  };
  if (left < 1 / 2.75f) return arc(0, 0);
  if (left < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (left < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

template <float overshoot>
float Back(float t) {
  // Negative while t is below overshoot / (overshoot + 1), which is the pull back before the move.
  return t * t * ((overshoot + 1) * t - overshoot);
}

struct Family {
  EaseIn in;
  // Penner widens two families in their InOut form, to make up for each half being half as large.
  EaseIn inOfInOut = in;
};

// In the order of `EasingEquation`.
constexpr std::array<Family, 10> families{{{Quad},
                                           {Expo},
                                           {Cubic},
                                           {Quart},
                                           {Quint},
                                           {Circ},
                                           {Sine},
                                           {Elastic<elasticPeriod>, Elastic<elasticPeriod * 1.5f>},
                                           {Bounce},
                                           {Back<backOvershoot>, Back<backOvershoot * 1.525f>}}};

enum class Form { Out, In, InOut, OutIn };
constexpr size_t formCount = 4;

float Out(EaseIn in, float t) { return 1 - in(1 - t); }

}  // namespace

float GetEaseProgress(EasingEquation equation, float progress) {
  if (equation <= EasingEquation::Linear || equation > EasingEquation::BackEaseOutIn) return progress;
  // CubicEaseInOut is 11, so the index is 10: family 10 / 4 = 2, Cubic, and form 10 % 4 = 2,
  // InOut.
  const size_t index = static_cast<size_t>(equation) - 1;
  const auto [in, inOfInOut] = families[index / formCount];
  const float doubled = 2 * progress;
  switch (static_cast<Form>(index % formCount)) {
    case Form::Out: return Out(in, progress);
    case Form::In: return in(progress);
    // Quad at 0.25 gives 0.5² / 2 = 0.125, and at 0.75 it gives (1 + 0.75) / 2 = 0.875.
    case Form::InOut: return (doubled < 1 ? inOfInOut(doubled) : 1 + Out(inOfInOut, doubled - 1)) / 2;
    case Form::OutIn: return (doubled < 1 ? Out(in, doubled) : 1 + in(doubled - 1)) / 2;
  }
  return progress;
}

}  // namespace rivetta::EasingManager
