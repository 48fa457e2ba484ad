// A tunable span of values. Both interpolations clamp; an empty range inverts to 0.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/data/Fields.h"

namespace rivetta {
class Json;
class ReadContext;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

struct FloatRange {
  float min = 0;
  float max = 0;
  RIVETTA_FIELDS(min, max)

  float Lerp(float t) const { return rivetta::Lerp(min, max, t); }
  float InverseLerp(float value) const { return rivetta::InverseLerp(min, max, value); }
  float Random() const { return random::Range(min, max); }
};

// In data it is {"min", "max"} or, shorter, [min, max].
void ReadValue(const Json& json, FloatRange& value, const ReadContext& at);

}  // namespace rivetta::NXMatch3
