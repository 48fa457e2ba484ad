// What a hostile server answers, and what dealing with it costs the process.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rivetta {

// `count` copies of `piece`, one after another.
std::string Repeated(std::string_view piece, std::size_t count);
// A bundle manifest whose room depends on `count` bundles, each listed too.
std::string WideManifest(int count);
// In megabytes, a field of /proc/self/status: "VmRSS:" for what the process holds now, "VmHWM:" for the most
// it has held.
double ResidentMB(std::string_view field);

}  // namespace rivetta
