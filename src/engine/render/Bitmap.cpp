#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>

#include "engine/core/Log.h"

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

uint32_t BigEndian16(std::span<const uint8_t> bytes, size_t at) {
  return uint32_t{bytes[at]} << 8 | bytes[at + 1];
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

// The first frame header, found by stepping from segment to segment; a scan before it ends the search.
std::optional<PixelRect> JpegSize(std::span<const uint8_t> bytes) {
  if (!StartsWith(bytes, 0, "\xff\xd8")) return std::nullopt;
  for (size_t at = 2; at + 4 <= bytes.size();) {
    const uint8_t marker = bytes[at + 1];
    if (bytes[at] != 0xff) return std::nullopt;
    if (marker == 0xff) {
      ++at;  // padding
    } else if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
      at += 2;  // a marker without a length
    } else if (marker == 0xd9 || marker == 0xda) {
      return std::nullopt;
    } else if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
      if (bytes.size() < at + 9) return std::nullopt;
      return Sized(BigEndian16(bytes, at + 7), BigEndian16(bytes, at + 5));
    } else {
      at += 2 + BigEndian16(bytes, at + 2);
    }
  }
  return std::nullopt;
}

// Decoding takes whatever memory the header asks for, so the header is judged first.
bool IsDecodable(std::span<const uint8_t> bytes) {
  const std::optional<PixelRect> size = Bitmap::SizeOf(bytes);
  if (!size)
    log::Warning("A picture that is not PNG, JPEG or WebP, or whose header is damaged, is not decoded");
  return size && Bitmap::IsWithinLimit(*size);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
  return Decode(bytes);
}

std::optional<Bitmap> Bitmap::Decode(std::span<const uint8_t> bytes) {
  if (!IsDecodable(bytes)) return std::nullopt;
  return FromSurface(Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
}

std::optional<PixelRect> Bitmap::SizeOf(std::span<const uint8_t> bytes) {
  if (std::optional<PixelRect> size = PngSize(bytes)) return size;
  if (std::optional<PixelRect> size = JpegSize(bytes)) return size;
  return WebPSize(bytes);
}

bool Bitmap::IsWithinLimit(PixelRect size) {
  if (size.width <= largestSide && size.height <= largestSide) return true;
  log::Warning("A picture of {} x {} pixels is refused: no side of a texture may be longer than {}",
               size.width, size.height, largestSide);
  return false;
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
