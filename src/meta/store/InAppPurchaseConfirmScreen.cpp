/*
 * Takes one purchase from its card to its celebration. Show stores the arguments and pushes the
 * screen; OnEnable then puts up the card and either asks the backend to buy or, for goods already
 * bought, starts the celebration. The store's answer arrives in OnPurchase, and Update steps the
 * routine that ends in Finish. Once isFinished is set, Update calls Finish again until the screen
 * is the current one and can be popped.
 */
#include "meta/store/InAppPurchaseConfirmScreen.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"
#include "meta/shop/cards/CurrencyPurchaseDialogBigItem.h"
#include "meta/shop/cards/CurrencyPurchaseDialogSmallItem.h"

namespace rivetta {

void InAppPurchaseConfirmScreen::Show(PurchaseArguments arguments) {
  // Only goods already bought are held back. A show that starts a purchase goes ahead, ends the
  // suspension and drops what was held.
  if (arguments.isProductBought && isShowSuspended) {
    suspendedArguments = arguments;
    return;
  }
  suspendedArguments.reset();
  isShowSuspended = false;
  purchaseArguments = arguments;
  // Both are cleared before the push, since OnEnable reads them and may run within it.
  hasAskedStore = isFinished = false;
  NavigationManager::instance()->Push(this);
}

void InAppPurchaseConfirmScreen::Hide() { NavigationManager::instance()->Pop(); }

void InAppPurchaseConfirmScreen::ResumeShow() {
  // Cleared first, or Show would only store the bought purchase again and return.
  isShowSuspended = false;
  if (suspendedArguments) Show(*suspendedArguments);
}

void InAppPurchaseConfirmScreen::ButtonCallback_OnConfirm() {
  if (confirmState.isWaitingForConfirm) confirmState.isConfirmed = true;
}

void InAppPurchaseConfirmScreen::OnGoBack(NavigationManager&) {
  if (updateAnimation) return;
  Hide();
  NXSoundSystem::Play(SFXType::CancelPress);
}

void InAppPurchaseConfirmScreen::OnPurchase(const InAppBackend::PurchaseEventArguments& purchaseParams) {
  if (updateAnimation) return;
  if (!purchaseParams.isSuccess) return Finish();
  // A success may come after a failure has finished the screen while another layer covers it;
  // without this reset Update would go on closing it instead of celebrating.
  isFinished = false;
  // The success of another product is celebrated without a card, as the cards show the one asked
  // for.
  if (purchaseParams.productId != purchaseArguments.productToBuy->productID) {
    NXUtil::Hide(namedItem);
    NXUtil::Hide(notNamedItem);
  } else {
    // If the screen is covered and enabled again, OnEnable now restarts the celebration.
    purchaseArguments.isProductBought = true;
  }
  updateAnimation = DoShowSuccess();
}

void InAppPurchaseConfirmScreen::OnRemovedFromNavigationHistory() {
  if (InAppBackend* backend = InAppBackend::instance()) backend->RemoveListener(this);
}

void InAppPurchaseConfirmScreen::OnEnable() {
  if (!purchaseArguments.productToBuy) return;
  if (isFinished) return NXUtil::Hide(widgetsToHide);
  InAppBackend& backend = *InAppBackend::instance();
  // Listening comes before PurchaseItem, which may report a failure before it returns.
  backend.AddListener(this);
  updateAnimation = {};
  confirmState = {};
  NXUtil::Hide(widgetsToHide);
  ShowCard(*purchaseArguments.productToBuy);
  loadingStyle.Apply();
  if (purchaseArguments.isProductBought) {
    updateAnimation = DoShowSuccess();
  } else if (!std::exchange(hasAskedStore, true)) {
    backend.PurchaseItem(purchaseArguments.productToBuy->productID);
  }
}

void InAppPurchaseConfirmScreen::OnDisable() {
  NXUtil::Hide(confetti);
  Destroy(confetti.get());
}

void InAppPurchaseConfirmScreen::Update() {
  if (isFinished) return Finish();
  updateAnimation.Step();
}

void InAppPurchaseConfirmScreen::Finish() {
  isFinished = true;
  if (NavigationManager::instance()->IsCurrentScreen(this)) Hide();
}

void InAppPurchaseConfirmScreen::ShowCard(const OffersDB::ProductDefinition& product) {
  CurrencyPurchaseDialogCard* card = notNamedItem;
  if (product.offer.isNamedOffer()) card = namedItem;
  card->Init(product);
  NXUtil::Show(card);
}

Routine InAppPurchaseConfirmScreen::DoShowSuccess() {
  constexpr float longestCelebration = 3.5f;
  purchaseSuccessStyle.Apply();
  if (confettiParticle) confetti = confettiParticle->Instantiate(&gameObject());
  NXUtil::Show(successAnimationContainer);
  NXSoundSystem::Play(SFXType::PurchaseSuccess);
  Routine wait = DoWaitForConfirm(longestCelebration);
  co_await wait;
  Finish();
}

Routine InAppPurchaseConfirmScreen::DoWaitForConfirm(float maxSeconds) {
  confirmState = {.isWaitingForConfirm = true};
  // Zero or less waits for the button alone. With 3.5 and frames of 0.5 seconds, the seventh frame
  // still waits at 3.5 and the next sum, 4.0, ends it.
  for (float time = frame::Seconds(); !confirmState.isConfirmed && (maxSeconds <= 0 || time <= maxSeconds);
       time += frame::Seconds()) {
    co_await nextFrame;
  }
  confirmState = {};
}

}  // namespace rivetta
