/*
 * Builds textures that know their size at once and hold a function that yields their pixels later:
 * from a bitmap, from encoded bytes, or as a region cropped out of an atlas page. LoadPixels runs
 * that function on each call, so a source must bear being run more than once.
 */
#include "engine/render/Texture.h"

#include <optional>
#include <span>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace rivetta {

Texture::Texture(int width, int height, PixelSource source, TextureSampling sampling)
    : width_(width), height_(height), source(std::move(source)), sampling_(sampling) {}

// The source copies `page` before `page_` takes it by move, and the offset and scale then read
// `page_`; this rests on the order in which the members are declared. A region at x 256 of a page
// 1024 wide gets an offset of 0.25.
Texture::Texture(TexturePtr page, PixelRect region)
    : width_(region.width),
      height_(region.height),
      source([page, region] { return page->LoadPixels().Cropped(region); }),
      page_(std::move(page)),
      pageOffset(Vec2(region.x, region.y) / page_->size()),
      pageScale(size() / page_->size()) {}

TexturePtr Texture::Find(std::string_view name) {
  const SpritePtr sprite = Sprite::Find(name);
  return sprite ? sprite->texture : nullptr;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap, TextureSampling sampling) {
  const int width = bitmap.width;
  const int height = bitmap.height;
  return std::make_shared<Texture>(
      width, height, [bitmap = std::move(bitmap)] { return bitmap; }, sampling);
}

TexturePtr Texture::FromEncoded(std::string bytes, TextureSampling sampling) {
  const auto view = [](const std::string& encoded) {
    return std::span(reinterpret_cast<const uint8_t*>(encoded.data()), encoded.size());
  };
  // Every picture that can be decoded tells its size in its header, and is decoded only when first drawn.
  const std::optional<PixelRect> size = Bitmap::SizeOf(view(bytes));
  if (!size || !Bitmap::IsWithinLimit(*size)) return nullptr;
  return std::make_shared<Texture>(
      size->width, size->height,
      [bytes = std::move(bytes), view] {
        std::optional<Bitmap> picture = Bitmap::Decode(view(bytes));
        if (!picture) log::Error("A picture whose header reads well cannot be decoded");
        // The texture keeps the size from the header even when this one pixel stands in.
        return std::move(picture).value_or(Bitmap(1, 1));
      },
      sampling);
}

Bitmap Texture::LoadPixels() const { return source ? source() : Bitmap(width_, height_); }

}  // namespace rivetta
