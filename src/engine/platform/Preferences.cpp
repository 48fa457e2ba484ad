#include "engine/platform/Preferences.h"

#include <fmt/core.h>

#include <cstdint>

namespace rivetta {
namespace {

constexpr size_t checksumLineLength = 17;

// The 64-bit FNV-1a hash, as sixteen hexadecimal digits and a line feed.
std::string ChecksumLine(std::string_view value) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const char byte : value) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001b3;
  return fmt::format("{:016x}\n", hash);
}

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
