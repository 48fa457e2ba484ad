/*
 * A click flips the stored setting for music or effects, then redraws the button. The state is
 * read from the player's settings each time, so the button keeps no copy that could go stale.
 */
#include "app/sound/ToggleSoundsButton.h"

#include "app/helpers/NXUtil.h"
#include "app/sound/NXSoundSystem.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

void ToggleSoundsButton::ButtonCallback_OnClick() {
  if (soundType == SoundType::Music) {
    NXPlayerSettings::instance().SetIsMusicOff(!isOff());
  } else {
    NXPlayerSettings::instance().SetIsSoundFXOff(!isOff());
  }
  Refresh();
  NXSoundSystem::Play(SFXType::ButtonPress);
}

bool ToggleSoundsButton::isOff() const {
  const NXPlayerSettings& player = NXPlayerSettings::instance();
  return soundType == SoundType::Music ? player.isMusicOff() : player.isSoundFXOff();
}

void ToggleSoundsButton::Refresh() {
  // Everything is hidden first, and the style of the current state is applied after that.
  NXUtil::Hide(widgetsToHide);
  (isOff() ? offStyle : onStyle).Apply();
}

}  // namespace rivetta
