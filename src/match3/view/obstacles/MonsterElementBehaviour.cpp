/*
 * Stretches the monster over its cells, gives it the material that its colour settings name, and
 * runs its counter and its eat trigger. A part whose handle is empty is skipped.
 */
#include "match3/view/obstacles/MonsterElementBehaviour.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextRenderer.h"
#include "match3/model/level/LevelDefinition.h"
#include "match3/model/settings/Match3Settings.h"

namespace rivetta::NXMatch3 {

void MonsterElementBehaviour::Init(const MonsterElement& monsterElement) {
  // One unit of scale per cell: a 2 by 3 monster gets (2, 3, 1).
  if (scalerTransform) scalerTransform->SetLocalScale(Vec3(monsterElement.size.x, monsterElement.size.y, 1));
  const auto* look = Match3Settings::instance().GeMonsterColorSettings(monsterElement.itemColor);
  if (!look || !monsterSprite) return;
  // A name that the map lacks leaves the sprite with the material it had.
  if (const auto material = materials.find(look->material); material != materials.end()) {
    monsterSprite->SetSharedMaterial(material->second);
  }
}

void MonsterElementBehaviour::SetCount(int countRemaining) {
  if (!label) return;
  label->gameObject().SetActive(countRemaining > 0);
  label->text = std::to_string(countRemaining);
}

void MonsterElementBehaviour::DoEatAnimation() {
  if (monsterAnimator) monsterAnimator->SetTrigger("eat");
}

}  // namespace rivetta::NXMatch3
