#include "engine/platform/Preferences.h"

#include <fmt/core.h>

#include "engine/platform/Checksum.h"

namespace rivetta {
namespace {

constexpr size_t checksumLineLength = 17;

// The checksum as sixteen hexadecimal digits and a line feed.
std::string ChecksumLine(std::string_view value) { return fmt::format("{:016x}\n", Checksum(value)); }

}  // namespace

std::optional<std::string> Preferences::GetString(std::string_view key, std::size_t most) const {
  std::optional<std::string> value = folder.ReadAtMost(key, checksumLineLength + most);
  if (!value) return std::nullopt;
  if (value->size() >= checksumLineLength) {
    const std::string checksumLine = value->substr(0, checksumLineLength);
    value->erase(0, checksumLineLength);
    if (checksumLine == ChecksumLine(*value)) return value;
  }
  throw DamagedFileError(fmt::format("{} is damaged", PathOf(key).string()));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  folder.Replace(key, ChecksumLine(value).append(value));
}

}  // namespace rivetta
