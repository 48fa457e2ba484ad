/*
 * Fills a name-to-sprite map from the .index files in a folder, reading each as a stream of words.
 * A page entry sets the texture that the sprite entries after it are cut from, so a sprite must
 * follow its page in the same file. Pages take their size from the index and get a loader for
 * their pixels.
 */
#include "engine/render/pipeline/ArtIndex.h"

#include <fstream>
#include <iomanip>

#include "engine/core/Log.h"

namespace rivetta {
namespace {

TexturePtr ReadPage(std::istream& index, const std::filesystem::path& folder) {
  std::string name;
  int width = 0;
  int height = 0;
  TextureSampling sampling;
  index >> std::quoted(name) >> width >> height >> sampling.repeats >> sampling.lastMipLevel;
  // The loader may run after this function has returned, so it holds the whole path by value. A
  // picture that fails to load becomes a 1 by 1 bitmap.
  const auto load = [file = folder / name] {
    std::optional<Bitmap> bitmap = Bitmap::Load(file);
    if (!bitmap) log::Error("{}: not a readable picture", file.string());
    return std::move(bitmap).value_or(Bitmap(1, 1));
  };
  return std::make_shared<Texture>(width, height, load, sampling);
}

Sprite ReadSprite(std::istream& index, const TexturePtr& page) {
  Sprite sprite;
  PixelRect region;
  float density = 1;
  index >> std::quoted(sprite.name) >> region.x >> region.y >> region.width >> region.height >> density >>
      sprite.pixelsPerUnit >> sprite.pivot.x >> sprite.pivot.y >> sprite.border.left >>
      sprite.border.bottom >> sprite.border.right >> sprite.border.top;
  // Flips y to count from the page's other edge: on a page 256 high, y 10 and height 20 become
  // 226.
  region.y = page->height() - region.y - region.height;
  const bool fillsPage = region == PixelRect{0, 0, page->width(), page->height()};
  sprite.texture = fillsPage ? page : std::make_shared<Texture>(page, region);
  sprite.pixelSize = sprite.texture->size() / density;
  return sprite;
}

}  // namespace

ArtIndex::ArtIndex(const std::filesystem::path& folder) {
  std::error_code missingFolder;
  for (const auto& entry : std::filesystem::directory_iterator(folder, missingFolder)) {
    if (entry.path().extension() == ".index") Read(entry.path());
  }
}

SpritePtr ArtIndex::Find(std::string_view name) const {
  const auto found = sprites.find(name);
  return found == sprites.end() ? nullptr : found->second;
}

void ArtIndex::Read(const std::filesystem::path& file) {
  std::ifstream index(file);
  TexturePtr page;
  for (std::string kind; index >> kind;) {
    if (kind == "page") {
      page = ReadPage(index, file.parent_path());
    } else if (kind == "sprite" && page) {
      const auto sprite = std::make_shared<Sprite>(ReadSprite(index, page));
      // A sprite with an unreadable field is dropped; a name read again replaces the earlier
      // sprite.
      if (index) sprites[sprite->name] = sprite;
    } else {
      break;
    }
  }
  if (!index.eof()) log::Error("{}: damaged art index", file.string());
}

}  // namespace rivetta
