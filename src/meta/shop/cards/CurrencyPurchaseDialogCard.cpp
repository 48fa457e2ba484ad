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
  clickAnimation->Stop();
  clickAnimation->Init();
  ShowOffer(product->offer);
  if (!onlyForShow) return UpdatePrice();
  NXUtil::ChangeText(priceLabel, "Purchased");
  if (auto* group = gameObject().GetComponent<AlphaGroup>())
    group->interactable = group->blocksRaycasts = false;
}

void CurrencyPurchaseDialogCard::UpdatePrice() {
  if (product && !product->mocupPrice.empty() && Platform::current().isDeveloperMode()) {
    return NXUtil::ChangeText(priceLabel, product->mocupPrice);
  }
  NXUtil::ChangeText(priceLabel,
                     InAppBackend::instance()->LocalisedPriceString(product ? product->productID : ""));
}

void CurrencyPurchaseDialogCard::ButtonCallback_OnBuyButtonClicked() {
  clickAnimation->Play(0, [this] { NotifyScreenForClick(); });
}

void CurrencyPurchaseDialogCard::OnInitialized(const InAppBackend::InitializeArguments& arguments) {
  if (arguments.isSuccess && !onlyForShow) UpdatePrice();
}

void CurrencyPurchaseDialogCard::OnEnable() {
  if (!onlyForShow) InAppBackend::instance()->AddListener(this);
}

void CurrencyPurchaseDialogCard::OnDisable() {
  if (InAppBackend* backend = InAppBackend::instance()) backend->RemoveListener(this);
}

void CurrencyPurchaseDialogCard::NotifyScreenForClick() {
  if (screen) screen->OnButtonPressed(*this);
}

}  // namespace rivetta
