/*
 * Draws the switch of one booster and passes taps to the dialog. The dialog receives the `active`
 * flag by reference and may change it, and the item then draws itself again from the result.
 */
#include "meta/pregame/PreGameDialogBoosterItem.h"

#include "engine/ui/Image.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/pregame/DisplaySprite.h"
#include "meta/pregame/PreGameDialog.h"

namespace rivetta {

void PreGameDialogBoosterItemVisualConfig::Show(NXMatch3::ChipType chipType, int64_t owned) const {
  NXUtil::Show(visual);
  ShowDisplaySprite(image, chipType);
  NXUtil::ChangeText(label, fmt::format("x{}", owned));
  NXUtil::Hide(hideAtStart);
  (owned > 0 ? ownedStyle : notOwnedStyle).Apply();
}

void PreGameDialogBoosterItem::Init(NXMatch3::BoosterConfig config, PreGameDialog& dialog,
                                    bool resetSelection) {
  screen = dialog;
  // The old `active` is read before the assignment replaces it, so a redraw keeps the choice
  // unless `resetSelection` turns it off.
  booster = {config, booster.active && !resetSelection};
  NXUtil::Hide(widgetsToHide);
  const int64_t owned = PlayerInventory::instance().OwnedCount(config.boosterType);
  (owned > 0 ? activeStyle : notActiveStyle).Apply();
  for (const NamedSprite& named : namedSprites) {
    if (named.type == config.boosterType) named.visualConfig.Show(named.chipTypeUsedForRepresentation, owned);
  }
  // `dialog` must already have its stage here. With 2 owned and the switch off, the arrow still
  // stays hidden while `timesPlayed()` is 0.
  NXUtil::SetActive(arrowAnimation, owned > 0 && !booster.active && dialog.stage().timesPlayed() > 0);
  NXUtil::SetActive(activeImage, booster.active);
}

void PreGameDialogBoosterItem::ButtonCallback_OnClick() {
  screen->OnBoosterClicked(booster.config, booster.active);
  Init(booster.config, *screen, false);
}

}  // namespace rivetta
