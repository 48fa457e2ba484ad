// A picture in memory: 8-bit RGBA, rows from the bottom, as texture coordinates run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace rivetta {

struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

// Whole pixels, counted from the bottom-left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  // The longest side of a texture, and so of a picture that is decoded: at most 64 MB of pixels.
  static constexpr int largestSide = 4096;
  // The most pixels that all the pictures of one file may hold together: 100 MB once decoded. Whoever
  // reads a file of many pictures adds up what their headers declare, and refuses the file before it
  // decodes any of them.
  static constexpr int64_t largestTotalPixels = 25'000'000;
  static constexpr int64_t largestTotalMegabytes = largestTotalPixels * 4 / 1'000'000;

  // PNG, JPEG or WebP. Nothing when the picture cannot be read. A picture of another kind, or whose header
  // declares a side longer than `largestSide`, is refused with a warning before any of it is decoded.
  static std::optional<Bitmap> Load(const std::filesystem::path& file);
  static std::optional<Bitmap> Decode(std::span<const uint8_t> bytes);
  // The width and height that a PNG, JPEG or WebP header gives, read without decoding the picture. Nothing
  // for other kinds, or when the header is cut short or damaged.
  static std::optional<PixelRect> SizeOf(std::span<const uint8_t> bytes);
  // Whether a picture of that size may be decoded. Warns when it may not.
  static bool IsWithinLimit(PixelRect size);
  // Creates the file's folder. False when it cannot be written.
  bool SavePng(const std::filesystem::path& file) const;

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  Bitmap Cropped(PixelRect area) const;
  // For libraries whose rows run from the top.
  void FlipRows();
};

}  // namespace rivetta
