/*
 * Fills a card's texts and picture, switches between its looks and answers a tap. All looks go
 * through ShowOnly, so at most one of the listed style widgets is on.
 */
#include "meta/home/CarouselCard.h"

#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rooms/state/RoomsBackend.h"

namespace rivetta {

void CarouselCard::ShowContent(std::string_view title, std::string_view description,
                               const SpritePtr& picture) {
  NXUtil::ChangeText(titleLabel, title);
  NXUtil::ChangeText(descriptionLabel, description);
  NXUtil::SetSprite(mainImage, picture);
}

void CarouselCard::ShowState(bool isPassed, bool isLocked) {
  // Passed wins over locked. Null is the open look, with no style on top.
  ShowOnly(isPassed ? completeStyle.get() : isLocked ? lockedStyle.get() : nullptr);
}

void CarouselCard::Choose(std::string_view name, int index, bool isAllowed) {
  log::Info("OPEN ROOM {}", name);
  // Played before the check, so that a refused tap is heard too.
  NXSoundSystem::Play(isAllowed ? SFXType::FlyIn : SFXType::CancelPress);
  if (!isAllowed) return;
  // Set before the pop, so that the screen coming back finds the new choice.
  RoomsBackend::instance().SetSelectedRoomIndex(index);
  NavigationManager::instance()->Pop();
}

void CarouselCard::ShowOnly(GameObject* style) {
  // Hiding must come first, as `style` is itself in the list. A style missing from the list would
  // stay on beside the next one.
  NXUtil::Hide(widgetsToHide);
  NXUtil::Show(style);
}

}  // namespace rivetta
