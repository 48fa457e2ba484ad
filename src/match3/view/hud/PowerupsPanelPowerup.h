// One powerup's button: its picture, how many the player owns or else "+", and an arrow that suggests it.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "match3/view/hud/ItemStyleSet.h"
#include "match3/view/hud/PowerupIcons.h"

namespace rivetta::NXMatch3 {

class HammerBooster;
class PowerupsPanel;

class PowerupsPanelPowerup : public Component {
 public:
  void Init(HammerBooster& shown, PowerupsPanel& owner);
  // Only for a powerup that is owned.
  void ShowArrow();
  // The picture of that powerup, or null.
  const PowerupIcons::PowerupDefinition* GetDefinition(const HammerBooster& shown) const;
  void ButtonCallback_OnPressed();

  // Hidden before the powerup's own picture is shown.
  std::vector<Handle<GameObject>> objectsToHide;
  PowerupIcons icons;
  Handle<GameObject> arrowAnimator;
  Handle<Label> countLabel;
  ItemStyleSet activeStyle;
  ItemStyleSet notActiveStyle;

  HammerBooster* powerup = nullptr;

 private:
  Handle<PowerupsPanel> panel;
};

}  // namespace rivetta::NXMatch3
