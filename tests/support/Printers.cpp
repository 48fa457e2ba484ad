/*
 * The test library finds these by argument-dependent lookup, so they have to stay in the vectors'
 * own namespace.
 */
#include "support/Printers.h"

#include <fmt/core.h>

namespace glm {

void PrintTo(const vec2& v, std::ostream* out) { *out << fmt::format("({}, {})", v.x, v.y); }
void PrintTo(const vec3& v, std::ostream* out) { *out << fmt::format("({}, {}, {})", v.x, v.y, v.z); }

}  // namespace glm
