/*
 * Finds sprites by name in one index shared by the whole process, and makes them from textures or
 * from the names kept in records. Find adds an error log to what TryFind does, and reading a
 * record goes through Find.
 */
#include "engine/render/Sprite.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/data/Records.h"
#include "engine/platform/AssetPath.h"
#include "engine/render/pipeline/ArtIndex.h"

namespace rivetta {

SpritePtr Sprite::TryFind(std::string_view name) {
  // The shipped art never changes, so one index serves the whole process.
  static const ArtIndex shippedArt(AssetPath("art"));
  return shippedArt.Find(name);
}

SpritePtr Sprite::Find(std::string_view name) {
  if (name.empty()) return nullptr;
  SpritePtr sprite = TryFind(name);
  if (!sprite) log::Error("No sprite is named \"{}\"", name);
  return sprite;
}

SpritePtr Sprite::FromTexture(TexturePtr texture, float pixelsPerUnit, Vec2 pivot) {
  auto sprite = std::make_shared<Sprite>();
  // Read before the next line moves the pointer away; the texture must not be null.
  sprite->pixelSize = texture->size();
  sprite->texture = std::move(texture);
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->pivot = pivot;
  return sprite;
}

// A size of 2 by 4 with a pivot of (0.5, 0) gives the corners (-1, 0) and (1, 4).
Rect Sprite::bounds() const { return Rect::Between(-pivot * size(), (1.0f - pivot) * size()); }

void ReadValue(const Json& json, SpritePtr& sprite, const ReadContext& at) {
  std::string name;
  if (!json.isNull()) ReadValue(json, name, at);
  sprite = Sprite::Find(name);
}

Json WriteValue(const SpritePtr& sprite, const WriteOptions&) { return sprite ? sprite->name : ""; }

}  // namespace rivetta
