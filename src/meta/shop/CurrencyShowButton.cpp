#include "meta/shop/CurrencyShowButton.h"

#include "meta/shop/CurrencyPurchaseDialog.h"
#include "app/sound/NXSoundSystem.h"

namespace rivetta {

void CurrencyShowButton::OnClick() {
  CurrencyPurchaseDialog::Open();
  NXSoundSystem::Play(SFXType::ButtonPress);
}

}  // namespace rivetta
