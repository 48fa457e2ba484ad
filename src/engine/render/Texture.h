// A picture that can be drawn, with coordinates 0..1 from its bottom-left corner. Its size is known at once;
// its pixels are read only when it is first drawn, so nothing here needs a window.
// A texture may be a region of an atlas page. Its users cannot tell, except that it does not repeat.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/pipeline/GpuKey.h"

namespace rivetta {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

struct TextureSampling {
  static constexpr int allMipLevels = 12;

  bool repeats = false;
  int lastMipLevel = allMipLevels;
};

class Texture {
 public:
  // Gives the pixels, with straight alpha.
  using PixelSource = std::function<Bitmap()>;

  Texture(int width, int height, PixelSource source, TextureSampling sampling = {});
  Texture(TexturePtr page, PixelRect region);
  virtual ~Texture() = default;

  // The texture of the sprite of that name; see `Sprite::Find`.
  static TexturePtr Find(std::string_view name);
  static TexturePtr FromBitmap(Bitmap bitmap, TextureSampling sampling = {});
  // Keeps only the encoded bytes, which are far smaller than the pixels, and decodes them when drawn.
  // Nothing when they are not a picture; of a PNG or WebP only the header is read to tell.
  static TexturePtr FromEncoded(std::string bytes, TextureSampling sampling = {});

  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return Vec2(width_, height_); }
  const TextureSampling& sampling() const { return sampling_; }

  // Decodes the picture anew on every call.
  Bitmap LoadPixels() const;
  // False for one that is only drawn into, whose pixels live on the graphics card alone.
  bool canReload() const { return source != nullptr; }
  // Says that the source now gives other pixels.
  void Invalidate() { key.Touch(); }

  // The atlas page that holds this texture, or the texture itself.
  const Texture& page() const { return page_ ? *page_ : *this; }
  Vec2 ToPageUv(Vec2 uv) const { return pageOffset + uv * pageScale; }
  const GpuKey& gpuKey() const { return key; }

 private:
  int width_;
  int height_;
  PixelSource source;
  TextureSampling sampling_;
  TexturePtr page_;
  Vec2 pageOffset{0, 0};
  Vec2 pageScale{1, 1};
  GpuKey key;
};

}  // namespace rivetta
