// What a hostile server answers, and what dealing with it costs the process.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rivetta {

// `count` copies of `piece`, one after another.
std::string Repeated(std::string_view piece, std::size_t count);
// What opens a record of `size` bytes that holds nothing but a field of a tag that no record has, which its
// owner skips: the tag, then the field's length. Read whole, a file of that size would load as an empty
// record.
std::string OpeningOfSkippedField(std::size_t size);
// A bundle manifest whose room depends on `count` bundles, each listed too.
std::string WideManifest(int count);
// In megabytes, a field of /proc/self/status: "VmRSS:" for what the process holds now, "VmHWM:" for the most
// it has held.
double ResidentMB(std::string_view field);

}  // namespace rivetta
