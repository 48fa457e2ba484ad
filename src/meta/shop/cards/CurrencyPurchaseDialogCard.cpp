/*
 * Ties a card to a product and keeps its price text current. Init can run again on a pooled card,
 * so it resets the scale and the click before the subclass draws the offer. Unless it is only for
 * show, an enabled card listens to the store backend and rereads its price when that reports
 * success. A tap plays the click, whose end reaches the shop's OnButtonPressed.
 */
#include "meta/shop/cards/CurrencyPurchaseDialogCard.h"

#include "app/helpers/NXUtil.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/AlphaGroup.h"
#include "meta/shop/CurrencyPurchaseDialog.h"

namespace rivetta {

void CurrencyPurchaseDialogCard::Init(const OffersDB::ProductDefinition& shownProduct) {
  product = &shownProduct;
  gameObject().SetLocalScale(Vec3{1});
  // A click that froze when the shop closed would otherwise go on, and buy this product.
  if (CurrencyItemAnimation* click = tapAnimation()) {
    click->Stop();
    click->Init();
  }
  ShowOffer(product->offer);
  if (!onlyForShow) return UpdatePrice();
  NXUtil::ChangeText(priceText(), "Purchased");
  if (auto* group = gameObject().GetComponent<AlphaGroup>())
    group->interactable = group->blocksRaycasts = false;
}

void CurrencyPurchaseDialogCard::UpdatePrice() {
  // The backend may report before Init has run, when there is no product yet.
  if (product && !product->mocupPrice.empty() && Platform::current().isDeveloperMode()) {
    return NXUtil::ChangeText(priceText(), product->mocupPrice);
  }
  NXUtil::ChangeText(priceText(),
                     InAppBackend::instance()->LocalisedPriceString(product ? product->productID : ""));
}

void CurrencyPurchaseDialogCard::PlayClick() {
  // Without an animation the tap goes no further, since here only its end tells the shop.
  if (CurrencyItemAnimation* click = tapAnimation()) click->Play(0, [this] { NotifyScreen(); });
}

void CurrencyPurchaseDialogCard::OnInitialized(const InAppBackend::InitializeArguments& arguments) {
  if (arguments.isSuccess && !onlyForShow) UpdatePrice();
}

void CurrencyPurchaseDialogCard::OnEnable() {
  if (!onlyForShow) InAppBackend::instance()->AddListener(this);
}

void CurrencyPurchaseDialogCard::OnDisable() {
  // Does not ask onlyForShow, so a card marked after it was enabled is taken off the list too.
  if (InAppBackend* backend = InAppBackend::instance()) backend->RemoveListener(this);
}

void CurrencyPurchaseDialogCard::NotifyScreen() {
  if (screen) screen->OnButtonPressed(*this);
}

}  // namespace rivetta
