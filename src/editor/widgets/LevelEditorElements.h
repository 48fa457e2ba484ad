// The widgets of what covers several cells of a level: buried pictures and monsters. Each places itself.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "match3/model/level/LevelDefinition.h"

namespace rivetta {
class Image;
}

namespace rivetta::NXMatch3 {

class LevelBoardView;

// The picture for an element of one size.
struct ElementDesc {
  IntVector2 size;
  Handle<Image> image;
};

class LevelEditorBurriedElement : public Component {
 public:
  std::vector<ElementDesc> elements;
  Handle<GameObject> rotationRect;  // the widget turns as a whole instead

  void Init(const LevelBoardView& viz, const LevelDefinition& level, const BurriedElement& burriedElement);
};

class LevelEditorMonster : public Component {
 public:
  std::vector<ElementDesc> elements;
  std::map<std::string, MaterialPtr> materials;  // by the names that the colour settings use

  void Init(const LevelBoardView& viz, const LevelDefinition& level, const MonsterElement& monsterElement);
};

}  // namespace rivetta::NXMatch3
