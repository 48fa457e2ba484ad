// The version of a bundle: the first half of the SHA-256 digest of its file. All zero stands for none.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace rivetta {

struct Hash128 {
  std::array<char, 16> bytes{};

  static Hash128 OfContent(std::string_view content);
  // Takes exactly 32 lower-case hexadecimal digits: the text goes back into a file name, unchanged.
  static std::optional<Hash128> Parse(std::string_view text);
  std::string ToString() const;

  bool operator==(const Hash128&) const = default;
};

}  // namespace rivetta
