/*
 * Builds the shop's strip of offers and swaps or closes it through a leaving animation. Show
 * stores the catalogue and pushes the layer; OnEnable calls Init, which splits the active products
 * into named and unnamed, has a page config work out the slots, fills them with pooled cards, then
 * centres, sizes and animates the strip. Next and Hide both go through DoAnimateOut, whose closing
 * action either builds the full page or pops the shop. Update steps that single routine, so a new
 * one replaces one still running.
 */
#include "meta/shop/CurrencyPurchaseDialog.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <utility>

#include "app/dialogs/Dialog.h"
#include "app/helpers/EnumeratorsList.h"
#include "app/helpers/NXUtil.h"
#include "app/helpers/UIUtil.h"
#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "meta/currency/CurrencyCountLabel.h"
#include "meta/shop/cards/CurrencyPurchaseDialogCard.h"
#include "meta/shop/cards/CurrencyPurchaseDialogMultyItem.h"
#include "meta/shop/cards/CurrencyPurchaseDialogNextButton.h"
#include "meta/store/InAppPurchaseConfirmScreen.h"

namespace rivetta {

using NXUtil::UIUtil::GetWorldDimensions;
using NXUtil::UIUtil::PositionRectInsideRect;

void CurrencyPurchaseDialog::Open() {
  if (auto* shop = NavigationManager::Find<CurrencyPurchaseDialog>()) shop->Show(OffersDB::instance());
}

void CurrencyPurchaseDialog::Show(const OffersDB* shownOffers, Action whenHidden) {
  // OnEnable builds the page from these fields, so they are set before the push. Dropping the old
  // routine keeps a cut-off exit from popping or rebuilding the shop when it is shown again.
  offers = shownOffers;
  onHide = std::move(whenHidden);
  type = PageType::FirstPage;
  animateOutEnum = {};
  NavigationManager::instance()->Push(this);
}

void CurrencyPurchaseDialog::Hide() {
  animateOutEnum = DoAnimateOut([this] { OnHideEnd(); });
}

void CurrencyPurchaseDialog::OnHideEnd() {
  NavigationManager::instance()->Pop();
  Call(onHide);
}

void CurrencyPurchaseDialog::ButtonCallback_Next() {
  type = PageType::AllPage;
  NXSoundSystem::Play(SFXType::ButtonPress);
  animateOutEnum = DoAnimateOut([this] { Init(); });
}

void CurrencyPurchaseDialog::ButtonCallback_Close() {
  Hide();
  NXSoundSystem::Play(SFXType::CancelPress);
}

void CurrencyPurchaseDialog::OnButtonPressed(const CurrencyPurchaseDialogCard& card) {
  BuyOffer(*card.product);
}

void CurrencyPurchaseDialog::BuyOffer(const OffersDB::ProductDefinition& product) {
  NXSoundSystem::Play(SFXType::ButtonPress);
  if (!NXInAppPurchase::instance().isAvailable()) return SayThereIsNoStore(product);
  NavigationManager& nav = *NavigationManager::instance();
  // The shop leaves without DoAnimateOut, so OnHideEnd and its onHide are not reached.
  nav.Pop(false);
  nav.GetObject<InAppPurchaseConfirmScreen>()->Show({.productToBuy = &product});
}

// The shop stays open beneath the notice, so that its cards can still be looked at.
void CurrencyPurchaseDialog::SayThereIsNoStore(const OffersDB::ProductDefinition& product) {
  log::Warning("{} cannot be bought: there is no store", product.productID);
  if (Dialog* notice = Dialog::instance()) notice->Show("The store is not available.", "OK");
}

void CurrencyPurchaseDialog::OnEnable() {
  Init();
  NXInAppPurchase& store = NXInAppPurchase::instance();
  if (!store.IsInventoryAvailable()) store.QueryInventory();
}

// Building a page

void CurrencyPurchaseDialog::Init() {
  // An earlier build resized the container and may have shrunk the parent that the pools share.
  // Both are undone first, because Wanted reads the container's height and the cards are placed
  // against its rect.
  offersContainer->rect().Stretch();
  unamedOffersPool.parent->SetLocalScale(Vec3{1});
  CurrencyCountLabel::ShowBalance(coinsCurrencyLabel);

  std::vector<const OffersDB::ProductDefinition*> named, unnamed;
  // Without a catalogue both lists stay empty. The cards keep addresses into it, so its products
  // must stay in place while they are shown.
  for (const auto& product :
       offers ? std::span(offers->products) : std::span<const OffersDB::ProductDefinition>()) {
    if (product.active) (product.offer.isNamedOffer() ? named : unnamed).push_back(&product);
  }
  // The next button takes a slot among the small cards, and the columns are rounded up: 4 cards
  // and the button at 2 a column want (5 + 2 - 1) / 2 = 3 columns. smallItemsPerGroup must be
  // above zero.
  const int smallSlots = static_cast<int>(unnamed.size()) + (isFirstPage() ? 1 : 0);
  PageItemInfo cards = Wanted(*namedOffersContainer, static_cast<int>(named.size()), 0, spacingBigItems);
  PageItemInfo columns =
      Wanted(*unamedOffersContainer, (smallSlots + smallItemsPerGroup - 1) / smallItemsPerGroup, 1,
             spacingSmallItems);
  if (isFirstPage()) {
    firstPageConfig.Pack({&cards, &columns});
  } else {
    defaultPageConfig.Pack({&cards, &columns});
  }

  for (ComponentPool* pool : {&namedOffersPool, &unamedOffersPool, &unamedGroupContainerPool}) {
    pool->Clear();
    pool->HideNotUsed();
  }
  CreateBigItems(named, cards);
  CreateColumns(unnamed, columns);
  NXUtil::SetActive(nextButtonContainer, isFirstPage());
  SizeScrollContent(CenterStrip());
  if (isFirstPage()) ShrinkToScreen();
  AnimateIn();
}

PageItemInfo CurrencyPurchaseDialog::Wanted(GameObject& slot, int count, int rank, Vec2 spacing) const {
  // The strip has no end along its direction, so only the counts and the first page's limits cut
  // it short.
  const Vec2 area{std::numeric_limits<float>::infinity(), offersContainer->rect().size().y};
  return {slot.rect().size(), count, rank, {area, spacing, groupsSpacing, {1, 0}}};
}

GameObject& CurrencyPurchaseDialog::NextCard(ComponentPool& pool, const OffersDB::ProductDefinition& product,
                                             std::vector<Handle<CurrencyPurchaseDialogCard>>& cards) {
  auto& card = *pool.Next<CurrencyPurchaseDialogCard>(true);
  card.Init(product);
  cards.emplace_back(card);
  return card.gameObject();
}

void CurrencyPurchaseDialog::CreateBigItems(Products products, const PageItemInfo& slots) {
  bigItems.clear();
  for (const auto& slot : slots.results) {
    // NextCard adds to the list, so the size before the call is the index of the next product. A
    // limit on the page may leave the last products out.
    GameObject& card = NextCard(namedOffersPool, *products[bigItems.size()], bigItems);
    PositionRectInsideRect(offersContainer->rect(), card.rect(), slot.position);
  }
}

void CurrencyPurchaseDialog::CreateColumns(Products products, const PageItemInfo& slots) {
  smallItems.clear();
  groupSmallItems.clear();
  for (const auto& slot : slots.results) {
    // On the first page the last column keeps a place for the button. With 2 columns of 2 and 5
    // products, the first takes 2 cards, the last takes 1 and the button, and the other 2 products
    // wait for the full page.
    const bool takesNextButton = isFirstPage() && &slot == &slots.results.back();
    std::vector<GameObject*> items;
    while (std::ssize(items) + takesNextButton < smallItemsPerGroup && smallItems.size() < products.size()) {
      items.push_back(&NextCard(unamedOffersPool, *products[smallItems.size()], smallItems));
    }
    if (takesNextButton) items.push_back(nextButtonContainer);
    auto& column = *unamedGroupContainerPool.Next<CurrencyPurchaseDialogMultyItem>(true);
    column.Init(items);
    PositionRectInsideRect(offersContainer->rect(), column.gameObject().rect(), slot.position);
    groupSmallItems.emplace_back(column.gameObject());
  }
}

// The box takes in the small cards too, which may reach beyond their columns, but they move with them.
float CurrencyPurchaseDialog::CenterStrip() {
  std::vector<RectTransform*> pieces, moved;
  for (const auto& card : bigItems) pieces.push_back(&card->gameObject().rect());
  for (const auto& card : smallItems) pieces.push_back(&card->gameObject().rect());
  for (const auto& column : groupSmallItems) pieces.push_back(&column->rect());
  const Rect box = WorldBoxOf(pieces);
  const Vec3 shift = offersContainer->position() - Vec3(box.center(), 0);
  for (const auto& card : bigItems) moved.push_back(&card->gameObject().rect());
  for (const auto& column : groupSmallItems) moved.push_back(&column->rect());
  for (const RectTransform* piece : moved)
    piece->gameObject().SetPosition(piece->gameObject().position() + shift);
  return box.width;
}

void CurrencyPurchaseDialog::SizeScrollContent(float stripWidth) {
  // Counts the parent widths that the content needs: a strip of 1500 with padding of 100 in a
  // parent 800 wide gives 2, so the anchors run from -1 to 1.
  const float views = (stripWidth + totalScrollingPaddingHorizontalWorldSpace) /
                      GetWorldDimensions(offersContainer->parent()->rect()).x;
  offersContainer->rect().SetAnchors({-views / 2, 0}, {views / 2, 1}).SetOffsets({0, 0}, {0, 0});
  scrollRect->StopMovement();
  scrollRect->SetNormalizedPosition({0, scrollRect->normalizedPosition().y});
}

void CurrencyPurchaseDialog::ShrinkToScreen() {
  const Vec2 before = GetWorldDimensions(offersContainer->rect());
  NXUtil::UIUtil::AnchorRectInsideScreen(offersContainer->rect(),
                                         *NavigationManager::instance()->GetCamera());
  // The smaller ratio is used for both axes to keep the cards' proportions: going from 1000 by 500
  // to 800 by 450 gives 0.8 and 0.9, so the scale is 0.8.
  const Vec2 ratio = GetWorldDimensions(offersContainer->rect()) / before;
  namedOffersPool.parent->SetLocalScale({Vec2(std::min(ratio.x, ratio.y)), 1});
}

// Coming and going

void CurrencyPurchaseDialog::AnimateIn() {
  float delay = 0;
  for (const auto& card : bigItems) {
    card->AnimateIn(delay);
    delay += animationDelayPerColumn;
  }
  // A full column comes in together: with 2 big and 3 small cards, 2 to a column and 0.1 a step,
  // the big ones start at 0 and 0.1, the small at 0.2, 0.2 and 0.3, and the button at 0.3.
  for (int shown = 0; const auto& card : smallItems) {
    card->AnimateIn(delay);
    if (++shown % smallItemsPerGroup == 0) delay += animationDelayPerColumn;
  }
  nextButton->AnimateIn(delay);
}

Routine CurrencyPurchaseDialog::DoAnimateOut(Action end) {
  EnumeratorsList leaving;
  leaving.Add(nextButton->DoAnimateOut(0));
  float delay = 0;
  for (int count = 0; const auto& card : smallItems | std::views::reverse) {
    // The delay grows before the card is added, as the button counts as the first of its column: 3
    // small cards at 2 a column leave, last first, after 0, 0.1 and 0.1, and the big ones follow
    // from 0.2.
    if (++count % smallItemsPerGroup == 0) delay += animationDelayPerColumn;
    leaving.Add(card->DoAnimateOut(delay));
  }
  for (const auto& card : bigItems | std::views::reverse) {
    delay += animationDelayPerColumn;
    leaving.Add(card->DoAnimateOut(delay));
  }
  while (leaving.Update()) co_await nextFrame;
  animateOutEnum = {};
  Call(end);
}

}  // namespace rivetta
