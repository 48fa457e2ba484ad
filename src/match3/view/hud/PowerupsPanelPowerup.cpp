/*
 * Draws one powerup's state on a button and passes a press on to the game screen. Init comes
 * first, as it sets the panel that a press goes through.
 */
#include "match3/view/hud/PowerupsPanelPowerup.h"

#include "app/sound/NXSoundSystem.h"
#include "match3/game/boosters/HammerBooster.h"
#include "match3/view/hud/PowerupsPanel.h"
#include "match3/view/screen/GameScreen.h"

namespace rivetta::NXMatch3 {

void PowerupsPanelPowerup::Init(HammerBooster& shown, PowerupsPanel& owner) {
  panel = owner;
  powerup = &shown;
  // A button can be initialised again for another powerup, so the earlier picture has to go first.
  NXUtil::Hide(objectsToHide);
  icons.Show(shown.type);
  // An owned count of 3 gives the active style and "3"; 0 gives the other style and "+".
  const std::int64_t count = shown.ownedCount();
  (count > 0 ? activeStyle : notActiveStyle).Apply();
  NXUtil::ChangeText(countLabel, count > 0 ? std::to_string(count) : "+");
  NXUtil::Hide(arrowAnimator);
}

void PowerupsPanelPowerup::ShowArrow() {
  if (powerup) NXUtil::SetActive(arrowAnimator, powerup->ownedCount() > 0);
}

const PowerupIcons::PowerupDefinition* PowerupsPanelPowerup::GetDefinition(const HammerBooster& shown) const {
  return icons.Find(shown.type);
}

void PowerupsPanelPowerup::ButtonCallback_OnPressed() {
  NXUtil::Hide(arrowAnimator);
  NXSoundSystem::Play(SFXType::ButtonPress);
  panel->gameScreen->Callback_ShowActivatePowerup(*this);
}

}  // namespace rivetta::NXMatch3
