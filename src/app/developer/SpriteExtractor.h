// A designer's inventory of which objects, on and beneath this one, show which sprite.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace rivetta {

class SpriteExtractor : public Component {
 public:
  struct SpriteUsage {
    SpritePtr sprite;
    std::string packingTag{};
    std::vector<Handle<GameObject>> usages{};
  };

  std::vector<SpriteUsage> spriteUsages;

  void FindAllSprites();

 private:
  void Note(const SpritePtr& sprite, GameObject& user);
};

}  // namespace rivetta
