#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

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

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
  return FromSurface(Own(IMG_Load(file.c_str())));
}

std::optional<Bitmap> Bitmap::Decode(std::span<const uint8_t> bytes) {
  return FromSurface(Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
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
