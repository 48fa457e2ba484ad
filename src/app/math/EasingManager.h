// Robert Penner's easing equations, from 0 to 1 over a time of 0 to 1.
#pragma once

#include "engine/data/Fields.h"

namespace rivetta {

// The order is part of the arithmetic in `GetEaseProgress`. Linear has to stay at 0, and after it
// each family takes four values in the order Out, In, InOut, OutIn, so QuadEaseOut is 1 and
// ExpoEaseOut is 5. Inserting or moving a single value would shift all the later ones to another
// curve. A new family goes in as a whole group of four, with its row at the same place in the
// `families` table, and the range check there names the last value.
enum class EasingEquation {
  Linear,
  QuadEaseOut,
  QuadEaseIn,
  QuadEaseInOut,
  QuadEaseOutIn,
  ExpoEaseOut,
  ExpoEaseIn,
  ExpoEaseInOut,
  ExpoEaseOutIn,
  CubicEaseOut,
  CubicEaseIn,
  CubicEaseInOut,
  CubicEaseOutIn,
  QuartEaseOut,
  QuartEaseIn,
  QuartEaseInOut,
  QuartEaseOutIn,
  QuintEaseOut,
  QuintEaseIn,
  QuintEaseInOut,
  QuintEaseOutIn,
  CircEaseOut,
  CircEaseIn,
  CircEaseInOut,
  CircEaseOutIn,
  SineEaseOut,
  SineEaseIn,
  SineEaseInOut,
  SineEaseOutIn,
  ElasticEaseOut,
  ElasticEaseIn,
  ElasticEaseInOut,
  ElasticEaseOutIn,
  BounceEaseOut,
  BounceEaseIn,
  BounceEaseInOut,
  BounceEaseOutIn,
  BackEaseOut,
  BackEaseIn,
  BackEaseInOut,
  BackEaseOutIn
};
// Repeats the enumerators in their declared order, so a change to the list above has to be made
// here too.
RIVETTA_ENUM_NAMES(EasingEquation, Linear, QuadEaseOut, QuadEaseIn, QuadEaseInOut, QuadEaseOutIn, ExpoEaseOut,
                   ExpoEaseIn, ExpoEaseInOut, ExpoEaseOutIn, CubicEaseOut, CubicEaseIn, CubicEaseInOut,
                   CubicEaseOutIn, QuartEaseOut, QuartEaseIn, QuartEaseInOut, QuartEaseOutIn, QuintEaseOut,
                   QuintEaseIn, QuintEaseInOut, QuintEaseOutIn, CircEaseOut, CircEaseIn, CircEaseInOut,
                   CircEaseOutIn, SineEaseOut, SineEaseIn, SineEaseInOut, SineEaseOutIn, ElasticEaseOut,
                   ElasticEaseIn, ElasticEaseInOut, ElasticEaseOutIn, BounceEaseOut, BounceEaseIn,
                   BounceEaseInOut, BounceEaseOutIn, BackEaseOut, BackEaseIn, BackEaseInOut, BackEaseOutIn)

namespace EasingManager {

// `progress` is not clamped. A value that names no equation is linear.
float GetEaseProgress(EasingEquation equation, float progress);

}  // namespace EasingManager
}  // namespace rivetta
