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

std::string Preferences::GetString(std::string_view key) const {
  const std::string stored = folder.Read(key);
  if (stored.size() >= checksumLineLength) {
    std::string value = stored.substr(checksumLineLength);
    if (stored.starts_with(ChecksumLine(value))) return value;
  }
  throw DamagedFileError(fmt::format("{} is damaged", PathOf(key).string()));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  folder.Replace(key, ChecksumLine(value).append(value));
}

}  // namespace rivetta
