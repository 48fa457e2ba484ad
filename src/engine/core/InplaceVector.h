// A short list with a fixed capacity that lives inside its owner, so making or copying one never
// allocates. For small, default-constructible values; going over the capacity throws.
#pragma once

#include <array>
#include <cstddef>

namespace rivetta {

template <class T, std::size_t capacity>
class InplaceVector {
 public:
  constexpr void push_back(const T& value) {
    elements.at(count) = value;
    ++count;
  }
  constexpr void clear() { count = 0; }

  constexpr std::size_t size() const { return count; }
  constexpr bool empty() const { return count == 0; }
  constexpr const T& operator[](std::size_t index) const { return elements[index]; }
  constexpr const T& front() const { return elements.front(); }
  constexpr const T* begin() const { return elements.data(); }
  constexpr const T* end() const { return elements.data() + count; }
  constexpr T& operator[](std::size_t index) { return elements[index]; }
  constexpr T* begin() { return elements.data(); }
  constexpr T* end() { return elements.data() + count; }

 private:
  std::array<T, capacity> elements{};
  std::size_t count = 0;
};

}  // namespace rivetta
