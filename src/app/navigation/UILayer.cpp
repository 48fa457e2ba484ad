/*
 * Pops the stack for a layer that opted in, then plays its sound.
 */
#include "app/navigation/UILayer.h"

#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"

namespace rivetta {

void UILayer::OnGoBack(NavigationManager& nav) {
  if (!escToGoBack) return;
  nav.Pop();
  NXSoundSystem::Play(backSound);
}

}  // namespace rivetta
