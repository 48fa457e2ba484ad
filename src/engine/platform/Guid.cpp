/*
 * Draws 16 random bytes, marks them as a version 4 identifier and prints them as hex.
 */
#include "engine/platform/Guid.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace rivetta {

std::string NewGuid() {
  std::array<uint8_t, 16> bytes;
  if (getentropy(bytes.data(), bytes.size()) != 0) {
    throw std::system_error(errno, std::generic_category(), "no entropy for an identifier");
  }
  // RFC 4122: version 4, variant 1.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);

  std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
  // Ascending, since each position counts the hyphens already inserted: the second group ends
  // after 12 digits, by then index 13.
  for (const size_t position : {8u, 13u, 18u, 23u}) text.insert(position, 1, '-');
  return text;
}

}  // namespace rivetta
