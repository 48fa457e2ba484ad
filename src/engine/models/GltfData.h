// A parsed glTF file, with checked access to what it refers to. Whatever is out of place throws DataError.
#pragma once

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace rivetta {

class GltfData {
 public:
  GltfData(std::string_view bytes, std::string_view fileName);

  tinygltf::Model file;

  [[noreturn]] void Fail(std::string_view reason) const;

  template <class T>
  const T& At(const std::vector<T>& list, int index, std::string_view what) const {
    if (index < 0 || index >= std::ssize(list)) Fail(fmt::format("{} {} is missing", what, index));
    return list[index];
  }

  // An accessor's elements as finite floats; components that they lack are those of (0, 0, 0, 1).
  std::vector<Vec4> Elements(int accessor) const;
  // Still encoded.
  const std::vector<unsigned char>& ImageBytes(int image) const {
    return At(file.images, image, "image").image;
  }

 private:
  std::span<const unsigned char> View(int bufferView) const;

  std::string fileName;
};

}  // namespace rivetta
