/*
 * Shows the progress towards the next stage gift and, on a tap, grants it and opens the gift box.
 * Without a gift database or a next gift, the whole bar is hidden.
 */
#include "meta/gifts/GiftBoxDisplay.h"

#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "meta/gifts/GiftBoxScreen.h"
#include "meta/gifts/GiftsDefinitionDB.h"

namespace rivetta {

namespace {

const GiftsDefinitionDB::GiftDefinition* NextStageGift() {
  return GiftsDefinitionDB::instance() ? GiftsDefinitionDB::instance()->currentGift() : nullptr;
}

}  // namespace

void GiftBoxDisplay::Init() {
  const auto* gift = NextStageGift();
  NXUtil::SetActive(mainContainer, gift != nullptr);
  if (!gift) return;
  const auto [passed, needed] = gift->stagesPassedDescriptor();
  NXUtil::SetFill(fillSprite, gift->progress());
  NXUtil::ChangeText(countLabel, fmt::format("{}/{}", passed, needed));
  NXUtil::SetActive(buttonContainer, gift->isAvailableToCollect());
}

void GiftBoxDisplay::ButtonCallback_OnClick() {
  const auto* gift = NextStageGift();
  // Availability is checked again at the tap; if the button is out of date, `Init` refreshes the
  // bar and nothing is granted.
  if (!gift || !gift->isAvailableToCollect()) return Init();
  // One that could not be saved is not shown as given; the player has been told.
  if (!gift->Give()) return Init();
  // The grant has been made by now, so `isGiven` keeps the box from granting again.
  NavigationManager::Find<GiftBoxScreen>()->Show(
      {.title = "Gift Box", .giftsDefinition = gift->gifts, .isGiven = true});
}

}  // namespace rivetta
