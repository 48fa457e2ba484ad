// The shop: one scrolling strip of big cards for the named offers and columns of small ones for the rest. It
// opens on a short page whose last slot leads to all the offers. A tapped card goes to the purchase screen,
// or, when there is no store, to a notice over the shop; the shop itself never touches the wallet.
#pragma once

#include <span>
#include <vector>

#include "app/helpers/ComponentPool.h"
#include "app/navigation/UILayer.h"
#include "engine/core/Signal.h"
#include "meta/offers/OffersDB.h"
#include "meta/shop/PagePacking.h"

namespace rivetta {

class CurrencyPurchaseDialogCard;
class CurrencyPurchaseDialogNextButton;
class Label;
class ScrollView;

class CurrencyPurchaseDialog : public UILayer {
 public:
  enum class PageType { FirstPage, AllPage };

  LimitTypePageConfig firstPageConfig;
  PageConfig defaultPageConfig;
  // All three share one parent, which the first page is shrunk by.
  ComponentPool namedOffersPool;
  ComponentPool unamedOffersPool;
  ComponentPool unamedGroupContainerPool;
  Handle<GameObject> offersContainer;
  // Their sizes are the slots of a big card and of a column.
  Handle<GameObject> namedOffersContainer;
  Handle<GameObject> unamedOffersContainer;
  Handle<GameObject> nextButtonContainer;
  Vec2 spacingBigItems{0};
  Vec2 spacingSmallItems{0};
  Vec2 groupsSpacing{0};
  int smallItemsPerGroup = 2;
  Handle<Label> coinsCurrencyLabel;
  float totalScrollingPaddingHorizontalWorldSpace = 0;
  Handle<ScrollView> scrollRect;
  Handle<CurrencyPurchaseDialogNextButton> nextButton;
  float animationDelayPerColumn = 0.1f;

  // Shows the registered shop with the whole catalogue.
  static void Open();
  // `whenHidden` is called after the player closes it, but not when they buy.
  void Show(const OffersDB* shownOffers, Action whenHidden = {});
  void Hide();
  // Builds the current page.
  void Init();
  void BuyOffer(const OffersDB::ProductDefinition& product);

  void OnButtonPressed(const CurrencyPurchaseDialogCard& card);
  void ButtonCallback_Next();
  void ButtonCallback_Close();
  void OnGoBack(NavigationManager&) override { Hide(); }

 private:
  using Products = std::span<const OffersDB::ProductDefinition* const>;

  void OnEnable() override;
  void Update() override { animateOutEnum.Step(); }

  void SayThereIsNoStore(const OffersDB::ProductDefinition& product);
  bool isFirstPage() const { return type == PageType::FirstPage; }
  PageItemInfo Wanted(GameObject& slot, int count, int rank, Vec2 spacing) const;
  GameObject& NextCard(ComponentPool& pool, const OffersDB::ProductDefinition& product,
                       std::vector<Handle<CurrencyPurchaseDialogCard>>& cards);
  void CreateBigItems(Products products, const PageItemInfo& slots);
  void CreateColumns(Products products, const PageItemInfo& slots);
  // Answers the strip's width in the world.
  float CenterStrip();
  void SizeScrollContent(float stripWidth);
  void ShrinkToScreen();
  void AnimateIn();
  Routine DoAnimateOut(Action end);
  void OnHideEnd();

  const OffersDB* offers = nullptr;
  Action onHide;
  PageType type = PageType::FirstPage;
  std::vector<Handle<CurrencyPurchaseDialogCard>> bigItems;
  std::vector<Handle<CurrencyPurchaseDialogCard>> smallItems;
  std::vector<Handle<GameObject>> groupSmallItems;
  Routine animateOutEnum;
};

}  // namespace rivetta
