// The sprites that the build packed into a folder, by name. It reads only the packer's index files; a page's
// pixels wait until they are drawn.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace rivetta {

class ArtIndex {
 public:
  explicit ArtIndex(const std::filesystem::path& folder);

  SpritePtr Find(std::string_view name) const;

 private:
  void Read(const std::filesystem::path& file);

  std::map<std::string, SpritePtr, std::less<>> sprites;
};

}  // namespace rivetta
