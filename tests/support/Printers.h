// Makes vectors readable in the message of a failed test.
#pragma once

#include <ostream>

#include "engine/core/Math.h"

namespace glm {

void PrintTo(const vec2& v, std::ostream* out);
void PrintTo(const vec3& v, std::ostream* out);

}  // namespace glm
