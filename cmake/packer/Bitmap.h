// An RGBA picture with straight alpha, rows from the top, that reads and writes itself as PNG.
// Failures throw std::runtime_error naming the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace rivetta::packer {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  Bitmap(int width, int height);
  static Bitmap Read(const std::filesystem::path& file);
  void Write(const std::filesystem::path& file) const;

  // Copies `picture` to (x, y) and repeats its outermost pixels `gutter` times on every side.
  void Paste(const Bitmap& picture, int x, int y, int gutter);
};

}  // namespace rivetta::packer
