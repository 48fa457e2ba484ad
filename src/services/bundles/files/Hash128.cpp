/*
 * Cuts a SHA-256 digest to its first 16 bytes, and turns such a value into hexadecimal text and
 * back.
 */
#include "services/bundles/files/Hash128.h"

#include <charconv>

#include "engine/net/Digest.h"

namespace rivetta {

Hash128 Hash128::OfContent(std::string_view content) {
  Hash128 hash;
  Sha256(content).copy(hash.bytes.data(), hash.bytes.size());
  return hash;
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
  Hash128 hash;
  // With this checked, each pair below parses without fail into 0 to 255: "ff" gives 255.
  if (text.size() != 2 * hash.bytes.size() || text.find_first_not_of("0123456789abcdef") != text.npos)
    return std::nullopt;
  for (char& byte : hash.bytes) {
    unsigned value = 0;
    std::from_chars(text.data(), text.data() + 2, value, 16);
    byte = static_cast<char>(value);
    text.remove_prefix(2);
  }
  return hash;
}

std::string Hash128::ToString() const { return ToHex({bytes.data(), bytes.size()}); }

}  // namespace rivetta
