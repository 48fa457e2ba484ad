// Random identifiers. They come from the operating system's entropy, so two installs never share one because
// their games were seeded alike, and making one does not disturb a seeded run.
#pragma once

#include <string>

namespace rivetta {

// 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12, joined by hyphens.
std::string NewGuid();

}  // namespace rivetta
