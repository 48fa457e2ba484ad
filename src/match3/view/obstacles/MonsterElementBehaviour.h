// A monster that covers several cells: its size, its colour, and how much it still wants to eat.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace rivetta {
class Animator;
class Material;
class SpriteRenderer;
class TextRenderer;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

struct MonsterElement;

class MonsterElementBehaviour final : public Component {
 public:
  Handle<GameObject> scalerTransform;
  Handle<SpriteRenderer> monsterSprite;
  Handle<TextRenderer> label;
  Handle<Animator> monsterAnimator;
  // What the colour settings may name for the sprite.
  std::map<std::string, std::shared_ptr<Material>> materials;

  void Init(const MonsterElement& monsterElement);
  // The label goes at 0.
  void SetCount(int countRemaining);
  void DoEatAnimation();
};

}  // namespace rivetta::NXMatch3
