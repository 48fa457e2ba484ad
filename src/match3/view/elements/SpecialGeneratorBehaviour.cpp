/*
 * Divides the width of the row equally among the chip settings and puts one pooled icon, scaled to
 * fit, in the middle of each share.
 */
#include "match3/view/elements/SpecialGeneratorBehaviour.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "match3/model/level/GeneratorSetup.h"
#include "match3/model/settings/Match3Settings.h"

namespace rivetta::NXMatch3 {

void SpecialGeneratorBehaviour::Init(const GeneratorSlotSettings& generatorSlotSettings) {
  const std::vector<ChipSetting>& chips = generatorSlotSettings.chipSettings;
  for (std::size_t i = 0; i < chips.size(); ++i) {
    const auto* display =
        Match3Settings::instance().GetChipDisplaySettings(chips[i].chipType, chips[i].itemColor);
    if (!display) {
      log::Error("MISSING DISPLAY FOR {}", EnumName(chips[i].chipType));
      continue;
    }
    const float step = availableSize / static_cast<float>(chips.size());
    // With a width of 0.9 and three chips each share is 0.3, and the centres fall at -0.3, 0 and
    // 0.3.
    AddIcon(display->displaySprite, step * (static_cast<float>(i) + 0.5f) - availableSize * 0.5f, step);
  }
}

void SpecialGeneratorBehaviour::AddIcon(std::string_view spriteName, float x, float width) {
  GameObject* icon = pool.Next(true);
  if (!icon) return;
  icon->SetLocalPosition(Vec3{0});
  auto* drawer = icon->GetComponent<SpriteRenderer>();
  const SpritePtr sprite = Sprite::Find(spriteName);
  if (!drawer || !sprite) return;
  icon->SetLocalPosition({x, 0, 0});
  // The scale comes from the width alone and is the same on every axis, so proportions are kept: a
  // sprite 0.6 wide in a share of 0.3 gets 0.5, however tall it is.
  icon->SetLocalScale(Vec3{width / sprite->size().x});
  drawer->sprite = sprite;
}

}  // namespace rivetta::NXMatch3
