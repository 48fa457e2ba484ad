// A 64-bit digest of what a picture is made of, to tell whether it would come out as it did before. Textures
// and meshes count by their revisions, never by their addresses, which a later one may take over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace rivetta {

class Texture;

class Fingerprint {
 public:
  // Eight bytes at a time, since a frame's vertices come to hundreds of kilobytes.
  void AddBytes(const void* data, size_t size) {
    const auto* byte = static_cast<const unsigned char*>(data);
    for (; size >= sizeof(uint64_t); size -= sizeof(uint64_t), byte += sizeof(uint64_t)) {
      uint64_t word;
      std::memcpy(&word, byte, sizeof word);
      Mix(word);
    }
    for (; size > 0; --size) Mix(*byte++);
  }
  // Only for types without padding, whose bytes are their value: numbers, enumerations, vectors, matrices.
  template <class T>
  Fingerprint& operator<<(const T& value) {
    static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>);
    AddBytes(&value, sizeof value);
    return *this;
  }
  // What is in it now, or nothing.
  Fingerprint& operator<<(const Texture* texture);

  uint64_t value() const { return value_; }

 private:
  void Mix(uint64_t word) {
    value_ = (value_ ^ word) * 0x9e3779b97f4a7c15ull;
    value_ ^= value_ >> 29;
  }

  uint64_t value_ = 0x243f6a8885a308d3ull;
};

}  // namespace rivetta
