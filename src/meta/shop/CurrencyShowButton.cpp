/*
 * Opens the shop on a click; the sound plays even if none is registered.
 */
#include "meta/shop/CurrencyShowButton.h"

#include "app/sound/NXSoundSystem.h"
#include "meta/shop/CurrencyPurchaseDialog.h"

namespace rivetta {

void CurrencyShowButton::OnClick() {
  CurrencyPurchaseDialog::Open();
  NXSoundSystem::Play(SFXType::ButtonPress);
}

}  // namespace rivetta
