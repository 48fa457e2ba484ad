#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace rivetta {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

// SDL's rows run from the top.
uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
  return static_cast<uint8_t*>(surface.pixels) + static_cast<size_t>(surface.h - 1 - y) * surface.pitch;
}

std::optional<Bitmap> FromSurface(Surface surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;
  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    std::memcpy(&bitmap.At(0, y), RowFromBottom(*surface, y), bitmap.width * sizeof(Pixel));
  }
  return bitmap;
}

uint32_t BigEndian32(std::span<const uint8_t> bytes, size_t at) {
  return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 |
         bytes[at + 3];
}

uint32_t LittleEndian(std::span<const uint8_t> bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

bool StartsWith(std::span<const uint8_t> bytes, size_t at, std::string_view text) {
  return bytes.size() >= at + text.size() && std::memcmp(bytes.data() + at, text.data(), text.size()) == 0;
}

std::optional<PixelRect> Sized(uint32_t width, uint32_t height) {
  constexpr uint32_t largest = 1 << 24;
  if (width == 0 || height == 0 || width > largest || height > largest) return std::nullopt;
  return PixelRect{0, 0, static_cast<int>(width), static_cast<int>(height)};
}

// The signature, and the header chunk that must come first.
std::optional<PixelRect> PngSize(std::span<const uint8_t> bytes) {
  if (!StartsWith(bytes, 0, "\x89PNG\r\n\x1a\n") || !StartsWith(bytes, 12, "IHDR") || bytes.size() < 24)
    return std::nullopt;
  return Sized(BigEndian32(bytes, 16), BigEndian32(bytes, 20));
}

// The first chunk says which of the three kinds it is: lossy, lossless, or extended with a canvas.
std::optional<PixelRect> WebPSize(std::span<const uint8_t> bytes) {
  if (!StartsWith(bytes, 0, "RIFF") || !StartsWith(bytes, 8, "WEBP")) return std::nullopt;
  constexpr size_t data = 20;
  if (StartsWith(bytes, 12, "VP8X") && bytes.size() >= data + 10) {
    return Sized(LittleEndian(bytes, data + 4, 3) + 1, LittleEndian(bytes, data + 7, 3) + 1);
  }
  if (StartsWith(bytes, 12, "VP8L") && bytes.size() >= data + 5 && bytes[data] == 0x2f) {
    const uint32_t bits = LittleEndian(bytes, data + 1, 4);
    return Sized((bits & 0x3fff) + 1, (bits >> 14 & 0x3fff) + 1);
  }
  if (StartsWith(bytes, 12, "VP8 ") && bytes.size() >= data + 10 &&
      StartsWith(bytes, data + 3, "\x9d\x01\x2a")) {
    return Sized(LittleEndian(bytes, data + 6, 2) & 0x3fff, LittleEndian(bytes, data + 8, 2) & 0x3fff);
  }
  return std::nullopt;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
  return FromSurface(Own(IMG_Load(file.c_str())));
}

std::optional<Bitmap> Bitmap::Decode(std::span<const uint8_t> bytes) {
  return FromSurface(Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
}

std::optional<PixelRect> Bitmap::SizeOf(std::span<const uint8_t> bytes) {
  if (std::optional<PixelRect> size = PngSize(bytes)) return size;
  return WebPSize(bytes);
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface || pixels.empty()) return false;
  for (int y = 0; y < height; ++y) {
    std::memcpy(RowFromBottom(*surface, y), &pixels[static_cast<size_t>(y) * width], width * sizeof(Pixel));
  }
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  return IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Bitmap Bitmap::Cropped(PixelRect area) const {
  Bitmap part(area.width, area.height);
  for (int y = std::max(0, -area.y); y < std::min(area.height, height - area.y); ++y) {
    for (int x = std::max(0, -area.x); x < std::min(area.width, width - area.x); ++x) {
      part.At(x, y) = At(area.x + x, area.y + y);
    }
  }
  return part;
}

void Bitmap::FlipRows() {
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

}  // namespace rivetta
