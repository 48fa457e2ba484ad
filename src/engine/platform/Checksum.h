// A checksum that tells a file written whole from one cut short or garbled: the 64-bit FNV-1a hash. It is no
// defence against someone who means to forge a file.
#pragma once

#include <cstdint>
#include <string_view>

namespace rivetta {

constexpr std::uint64_t Checksum(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325) {
  for (const char byte : bytes) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3;
  return hash;
}

}  // namespace rivetta
