// The switch of one booster in the pre-game dialog, with how many the player owns.
#pragma once

#include <vector>

#include "app/helpers/VisualStyleSet.h"
#include "engine/scene/Component.h"
#include "match3/model/level/BoosterConfig.h"
#include "match3/view/hud/ItemStyleSet.h"

namespace rivetta {

class PreGameDialog;

struct PreGameDialogBoosterItemVisualConfig {
  Handle<GameObject> visual;
  Handle<Image> image;
  Handle<Label> label;
  std::vector<Handle<GameObject>> hideAtStart;
  VisualStyleSet ownedStyle;
  VisualStyleSet notOwnedStyle;

  void Show(NXMatch3::ChipType chipType, int64_t owned) const;
};

class PreGameDialogBoosterItem : public Component {
 public:
  struct BoosterDefinition {
    NXMatch3::BoosterConfig config;
    bool active = false;
  };

  struct NamedSprite {
    NXMatch3::BoosterType type = NXMatch3::BoosterType::BombBooster;
    NXMatch3::ChipType chipTypeUsedForRepresentation = NXMatch3::ChipType::Bomb;
    PreGameDialogBoosterItemVisualConfig visualConfig{};
  };

  Handle<Image> activeImage;
  std::vector<Handle<GameObject>> widgetsToHide;
  std::vector<NamedSprite> namedSprites;
  // Suggests the booster once the stage has beaten the player.
  Handle<GameObject> arrowAnimation;
  // For owned and not owned.
  NXMatch3::ItemStyleSet activeStyle;
  NXMatch3::ItemStyleSet notActiveStyle;

  void Init(NXMatch3::BoosterConfig config, PreGameDialog& dialog, bool resetSelection);
  void ButtonCallback_OnClick();
  const NXMatch3::BoosterConfig& GetBooster() const { return booster.config; }
  bool IsActive() const { return booster.active; }

 private:
  Handle<PreGameDialog> screen;
  BoosterDefinition booster;
};

}  // namespace rivetta
