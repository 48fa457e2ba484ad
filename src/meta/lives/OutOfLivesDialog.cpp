/*
 * Shows the lives and the countdown, sells a refill and reports when lives arrive. `Init` keeps
 * the state at opening; `UpdateState` takes a fresh one and compares the two to decide which
 * callbacks are due. `UpdateVisuals` draws from that fresh state, so it has to run second. The
 * routine repeats the pair about once a second, and a purchase runs it at once.
 */
#include "meta/lives/OutOfLivesDialog.h"

#include <algorithm>
#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/math/NXFormat.h"
#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "meta/currency/CurrencyCountLabel.h"
#include "meta/lives/EnergyManager.h"
#include "meta/shop/CurrencyPurchaseDialog.h"
#include "meta/wallet/Exchange.h"
#include "services/analytics/MetaEvents.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

OutOfLivesDialog::State OutOfLivesDialog::State::Now() {
  const EnergyManager& energy = *EnergyManager::instance();
  return {energy.ownedPlayCoins(), energy.secToNextCoin()};
}

void OutOfLivesDialog::Show(const LivesPriceConfig::PriceConfig& price, Action allLivesRefilled,
                            Action minLivesAvailable, Action hidden) {
  // `Init` runs when the dialog is enabled, reads the price and may call back, so all of this is
  // set before the push.
  priceConfig = price;
  onAllLivesRefilled = std::move(allLivesRefilled);
  onMinLivesAvailable = std::move(minLivesAvailable);
  onHide = std::move(hidden);
  NavigationManager::instance()->Push(this, true);
  NXSoundSystem::Play(SFXType::FlyIn);
}

void OutOfLivesDialog::Hide() {
  NavigationManager::instance()->Pop();
  Call(onHide);
  NXSoundSystem::Play(SFXType::CancelPress);
}

void OutOfLivesDialog::ButtonCallback_RefillLives() {
  NXSoundSystem::Play(SFXType::ButtonPress);
  // With nothing to sell, the button closes the dialog.
  if (missingLives() == 0) return Hide();
  // Charges for the missing lives only: with 2 of 5 left, the price is that of 3.
  const Exchange refill{.why = "lives refilled",
                        .price = priceConfig.GetPriceForLives(missingLives()),
                        .changes = [] { EnergyManager::instance()->FillEnergy(); }};
  if (!refill.isAffordable()) return CurrencyPurchaseDialog::Open();
  // When it could not be saved, the player has been told.
  if (!refill.Make()) return;

  // `currentState` still holds the lives from before the purchase, which the event reports, so
  // this comes before `UpdateState`.
  Analytics::LivesRefillBoughtEvent(currentState.lives, EnergyManager::instance()->maxLives(), priceConfig)
      .Send();
  UpdateState();
  UpdateVisuals();
}

void OutOfLivesDialog::Init() {
  // Stays as it is until the dialog is enabled again, as the mark against which new lives are
  // judged.
  initState = State::Now();
  updateLivesEnum = UpdateLives();
  UpdateState();
  UpdateVisuals();
}

Routine OutOfLivesDialog::UpdateLives() {
  while (true) {
    Routine second = WaitSeconds(1);
    co_await second;
    UpdateState();
    UpdateVisuals();
    co_await nextFrame;
  }
}

void OutOfLivesDialog::UpdateState() {
  currentState = State::Now();
  if (initState.lives == 0 && currentState.lives > 0) Call(onMinLivesAvailable);
  // The lives must have risen since opening, so a dialog opened with full lives does not report a
  // refill.
  if (currentState.lives == EnergyManager::instance()->maxLives() && initState.lives < currentState.lives) {
    Call(onAllLivesRefilled);
  }
}

void OutOfLivesDialog::UpdateVisuals() {
  CurrencyCountLabel::ShowBalance(coinsLabel);
  NXUtil::ChangeText(
      priceLabel, fmt::format(fmt::runtime(priceFormat), priceConfig.GetPriceForLives(missingLives()).cost));
  NXUtil::ChangeText(livesCountLabel, currentState.lives);
  NXUtil::ChangeText(timeCountLabel,
                     NXFormat::FormatTimeSpan(TimeSpanFromSeconds(currentState.secsToNextLife)));

  // In one pass, so that a button which stays does not lose a press every second.
  VisibilityHelper visibility;
  visibility.SetActive(widgetsToHide, false);
  (currentState.lives == 0 ? noLivesStyle
   : missingLives() == 0   ? fullLivesStyle
                           : someLivesStyle)
      .Apply(visibility);
  visibility.Complete();
}

int OutOfLivesDialog::missingLives() const {
  // Lives may exceed the maximum: 7 of 5 counts as 0 missing, not -2, which would make the price
  // negative.
  return std::max(0, EnergyManager::instance()->maxLives() - currentState.lives);
}

}  // namespace rivetta
