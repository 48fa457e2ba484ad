/*
 * Reads and writes PNG files through libpng's simplified interface, and pastes one picture into
 * another. Read and Write hand libpng the pixel vector itself, four bytes to a pixel with no
 * padding between rows. Check turns a failed step into an exception that carries libpng's message.
 */
#include "Bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace rivetta::packer {
namespace {

void Check(int succeeded, const png_image& image, const std::filesystem::path& file) {
  if (!succeeded) throw std::runtime_error(file.string() + ": " + image.message);
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

Bitmap Bitmap::Read(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Check(png_image_begin_read_from_file(&image, file.c_str()), image, file);
  // Must follow the begin call, which fills in the file's own format; libpng then converts to
  // RGBA.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  Check(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr), image, file);
  return bitmap;
}

void Bitmap::Write(const std::filesystem::path& file) const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  Check(png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr), image, file);
}

// The caller must leave room on the page for the gutter as well, since no bounds are checked here.
void Bitmap::Paste(const Bitmap& picture, int x, int y, int gutter) {
  for (int row = -gutter; row < picture.height + gutter; ++row) {
    // Clamping repeats the edge: with height 4 and gutter 2, rows -2 to 5 read source rows 0 0 0 1
    // 2 3 3 3.
    const int sourceRow = std::clamp(row, 0, picture.height - 1);
    for (int column = -gutter; column < picture.width + gutter; ++column) {
      const int sourceColumn = std::clamp(column, 0, picture.width - 1);
      pixels[(y + row) * width + x + column] = picture.pixels[sourceRow * picture.width + sourceColumn];
    }
  }
}

}  // namespace rivetta::packer
