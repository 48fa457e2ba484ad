// A texture with a size, a pivot and a nine-slice border. "Pixels" are those of the source picture (an SVG's
// width and height), however finely the build rasterised it; units are pixels over `pixelsPerUnit`.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace rivetta {

class Json;
class ReadContext;
struct WriteOptions;

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
  std::string name;
  TexturePtr texture;
  Vec2 pixelSize{0, 0};
  Vec2 pivot{0.5f, 0.5f};  // 0..1 from the bottom-left corner
  SpriteBorder border;     // in pixels
  float pixelsPerUnit = 1;

  // By path without extension beneath assets/art or assets/textures, such as "ui/panel". An empty name gives
  // null; an unknown one gives null and logs an error, which `TryFind` does not.
  static SpritePtr Find(std::string_view name);
  static SpritePtr TryFind(std::string_view name);
  static SpritePtr FromTexture(TexturePtr texture, float pixelsPerUnit = 1, Vec2 pivot = {0.5f, 0.5f});

  bool hasBorder() const { return border != SpriteBorder{}; }
  // In units.
  Vec2 size() const { return pixelSize / pixelsPerUnit; }
  // In units, with the pivot at the origin.
  Rect bounds() const;
};

// In a record, a sprite is its name. An unknown one is logged and read as null.
void ReadValue(const Json& json, SpritePtr& sprite, const ReadContext& at);
Json WriteValue(const SpritePtr& sprite, const WriteOptions&);

}  // namespace rivetta
