/*
 * Builds answers that are costly to take in from very little code, and reads from the system how
 * much memory the process uses.
 */
#include "support/HostileAnswers.h"

#include <fmt/core.h>

#include <fstream>

namespace rivetta {

std::string Repeated(std::string_view piece, std::size_t count) {
  std::string text;
  text.reserve(piece.size() * count);
  while (count-- > 0) text += piece;
  return text;
}

std::string OpeningOfSkippedField(std::size_t size) {
  const std::string tag = "\xc2\x3e";  // 1000, of bytes
  // The length's own bytes are part of `size`, so their number is tried from 1 up until it fits.
  // For 200, one byte would leave 197, which needs two; two leave 196, and 2 + 2 + 196 is 200.
  // `size` has to exceed the tag and one length byte, as the subtraction is unsigned.
  for (std::size_t lengthBytes = 1;; ++lengthBytes) {
    std::string opening = tag;
    for (std::size_t length = size - tag.size() - lengthBytes;; length >>= 7) {
      opening += static_cast<char>(length < 0x80 ? length : (length & 0x7f) | 0x80);
      if (length < 0x80) break;
    }
    if (opening.size() == tag.size() + lengthBytes) return opening;
  }
}

std::string WideManifest(int count) {
  std::string dependencies;
  std::string bundles;
  for (int bundle = 0; bundle < count; ++bundle) {
    dependencies += fmt::format(R"({}"b{}")", bundle > 0 ? "," : "", bundle);
    bundles += fmt::format(R"(,{{"name": "b{}"}})", bundle);
  }
  return fmt::format(R"({{"bundles": [{{"name": "room", "dependencies": [{}]}}{}]}})", dependencies, bundles);
}

double ResidentMB(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // A line such as "VmRSS: 20480 kB" gives 20; the number's parser stops at the unit.
    if (line.starts_with(field)) return std::stod(line.substr(line.find(':') + 1)) / 1024;
  }
  return 0;
}

}  // namespace rivetta
