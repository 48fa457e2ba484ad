/*
 * Offers a pack of one powerup and reports the answer as true or false. Show fills the dialog
 * before displaying it, and a button then settles the offer, either by an exchange or by a
 * refusal.
 */
#include "match3/view/dialogs/BuyPowerupDialog.h"

#include <fmt/core.h>

#include <utility>

#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "meta/shop/CurrencyPurchaseDialog.h"
#include "meta/wallet/Exchange.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta::NXMatch3 {

BuyPowerupDialog* BuyPowerupDialog::instance() { return NavigationManager::Find<BuyPowerupDialog>(); }

// If the dialog cannot be found, nothing is shown and the callback is never called.
void BuyPowerupDialog::Show(PowerupsDB::PowerupDefinition& offered, std::function<void(bool)> whenAnswered) {
  BuyPowerupDialog* dialog = instance();
  if (!dialog) return;
  dialog->Init(offered, std::move(whenAnswered));
  NXUtil::Show(dialog);
  NXSoundSystem::Play(SFXType::FlyIn);
}

void BuyPowerupDialog::Init(PowerupsDB::PowerupDefinition& offered, std::function<void(bool)> whenAnswered) {
  // Only the address of the definition is kept, so it must outlive the offer.
  initArguments = {.powerup = &offered, .onSuccess = std::move(whenAnswered)};
  NXUtil::Hide(widgetsToHide);
  icons.Show(initArguments.powerupType());
  NXUtil::ChangeText(titleLabel, offered.name);
  NXUtil::ChangeText(descriptionLabel, offered.description);
  NXUtil::ChangeText(quantityLabel, fmt::format("x{}", offered.buyQuanitty));
  NXUtil::ChangeText(priceLabel, offered.buyPrice.cost);
}

void BuyPowerupDialog::ButtonCallback_OnPressed() {
  PowerupsDB::PowerupDefinition* const powerup = initArguments.powerup;
  // The exchange pairs the price with the gain: owning 2 and buying 3 sets the count to 5.
  const Exchange purchase{.why = "a pack of powerups", .price = powerup->buyPrice, .changes = [powerup] {
                            powerup->SetOwnedCount(powerup->ownedCount() + powerup->buyQuanitty);
                          }};
  const bool isAffordable = purchase.isAffordable();
  // Make runs only if the price is affordable. The earlier result is kept because only a lack of
  // funds should lead to the currency dialog.
  if (!isAffordable || !purchase.Make()) {
    Hide();
    OnComplete(false);
    // When it could not be saved, the player has been told.
    if (!isAffordable) CurrencyPurchaseDialog::Open();
    return;
  }
  OnComplete(true);
  Hide();
  NXSoundSystem::Play(SFXType::ButtonPress);
}

// Closing the dialog counts as a refusal.
void BuyPowerupDialog::ButtonCallback_OnHide() {
  OnComplete(false);
  Hide();
  NXSoundSystem::Play(SFXType::CancelPress);
}

}  // namespace rivetta::NXMatch3
