/*
 * Builds the shop and the screen that confirms a purchase, both from the same card layouts. The
 * shop gets pools of cards in a horizontal strip, and CurrencyPurchaseDialog fills and spaces them
 * with the numbers set here. The confirm screen holds a waiting sign and a success scene side by
 * side, with one big and one small display card in the latter for whichever offer was bought.
 */
#include "app/navigation/NavigationManager.h"
#include "engine/particles/ParticleSystem.h"
#include "meta/layouts/EconomyLayouts.h"
#include "meta/layouts/LayoutParts.h"
#include "meta/layouts/ShopCardLayouts.h"
#include "meta/shop/CurrencyPurchaseDialog.h"
#include "meta/shop/cards/CurrencyPurchaseDialogBigItem.h"
#include "meta/shop/cards/CurrencyPurchaseDialogMultyItem.h"
#include "meta/shop/cards/CurrencyPurchaseDialogNextButton.h"
#include "meta/shop/cards/CurrencyPurchaseDialogSmallItem.h"
#include "meta/store/InAppPurchaseConfirmScreen.h"

namespace rivetta {

using namespace theme;

namespace {

// Stacks two small cards to the height of a big one: 2 * 264 = 528 of 540, which leaves a gap of
// 12 between them.
void LayOutShopColumn(GameObject& object) {
  Center({smallCardSize.x, bigCardSize.y}).ApplyTo(object);
  object.AddComponent<CurrencyPurchaseDialogMultyItem>().parents = {
      Box(object, "Upper", Top(smallCardSize)), Box(object, "Lower", Bottom(smallCardSize))};
}

// The view is as large as the screen, so that a first page which fits is not scaled.
void AddShopStrip(CurrencyPurchaseDialog& shop, GameObject& layer) {
  shop.scrollRect = ScrollArea(layer, "Offers", Scrolling::Horizontal, Fill(0, -46, 0, 46));
  shop.offersContainer = shop.scrollRect->content;
  // With the pivot in the middle, the content grows and scales about its centre, where the cards'
  // origin lies too.
  shop.offersContainer->rect().SetPivot({0.5f, 0.5f});
  GameObject& cards = Box(*shop.offersContainer, "Cards", Center({0, 0}));
  SetUpPool(shop.namedOffersPool, cards, "BigCard",
            [&shop](GameObject& card) { LayOutBigCard(card, &shop); });
  SetUpPool(shop.unamedOffersPool, cards, "SmallCard",
            [&shop](GameObject& card) { LayOutSmallCard(card, &shop); });
  SetUpPool(shop.unamedGroupContainerPool, cards, "Column", LayOutShopColumn);
  // Templates stand in as containers, so the pools must be set up first. For unnamed offers it is
  // the column that counts, not the small card, since the cards sit inside columns.
  shop.namedOffersContainer = shop.namedOffersPool.templateObject;
  shop.unamedOffersContainer = shop.unamedGroupContainerPool.templateObject;
  shop.nextButtonContainer = Box(cards, "NextHolder", Center(smallCardSize));
  shop.nextButton = LayOutNextButton(shop.nextButtonContainer->AddChild("Next"), shop);

  // Two small cards fill exactly one column, so the first page has at most two big cards and one
  // column.
  shop.firstPageConfig = {.maxBigElements = 2, .maxSmallElements = 2};
  shop.spacingBigItems = {24, 0};
  shop.spacingSmallItems = {14, 0};
  shop.groupsSpacing = {4, 0};
  shop.totalScrollingPaddingHorizontalWorldSpace = 80;
  shop.animationDelayPerColumn = 0.06f;
}

// Answers the button unconnected, because the shop and the waiting sign leave in different ways.
Button& AddLeaveButton(GameObject& parent) {
  Button& button =
      IconButton(parent, "Close", "ui/glyphs/cross", Tint::Coral, TopRight(iconButtonSize, {20, 16}));
  Arrive(button.gameObject(), Arrival::FromRight);
  return button;
}

// Builds what is seen while the store is asked, with its own way out so that the player is not
// stuck if no answer comes.
GameObject& AddStoreWait(InAppPurchaseConfirmScreen& screen, GameObject& layer) {
  GameObject& waiting = Box(layer, "Waiting");
  GameObject& sign = Panel(waiting, "Sign", Surface::Plate, Center({560, 130})).gameObject();
  Arrive(sign, Arrival::Pop);
  KeepMoving(
      Picture(sign, "Gear", "ui/glyphs/settings", Left({76, 76}, {34, 3}), palette::brass).gameObject(),
      Idling::Spin, 8);
  Text(sign, "Text", "Asking the store...", Outlined(44), Fill(116, 6, 30, 0));
  // Leaves by the screen's own back handling, so the button and going back act alike. The manager
  // is looked up at the tap, not while the layout is built.
  AddLeaveButton(waiting).onClick.Connect(screen,
                                          [&screen] { screen.OnGoBack(*NavigationManager::instance()); });
  return waiting;
}

}  // namespace

void LayOutShop(GameObject& layer) {
  auto& shop = layer.AddComponent<CurrencyPurchaseDialog>();
  Backdrop(layer);
  AddShopStrip(shop, layer);
  // The ribbon's label comes back, so its parent is animated to bring in the whole ribbon and not
  // just the text.
  Arrive(*Ribbon(layer, "Title", "Shop", Tint::Coral, Top({480, 104}, {0, 12})).gameObject().parent(),
         Arrival::FromTop);
  shop.coinsCurrencyLabel = Counter(layer, "Balance", "ui/icons/coin", TopLeft({220, 56}, {42, 28}));
  Arrive(*shop.coinsCurrencyLabel->gameObject().parent(), Arrival::FromLeft);
  AddLeaveButton(layer).onClick.Connect(shop, &CurrencyPurchaseDialog::ButtonCallback_Close);
}

// Creates both cards without a shop, which marks them as only for show.
void LayOutPurchaseConfirmScreen(GameObject& layer) {
  auto& screen = layer.AddComponent<InAppPurchaseConfirmScreen>();
  AddPrizeBackdrop(layer);
  GameObject& waiting = AddStoreWait(screen, layer);

  // The cards read "Purchased", so they are seen only once that is true.
  GameObject& success = Box(layer, "Success");
  Sunburst(success, Center({900, 900}, {0, -20}));
  GameObject& goods = Box(success, "Goods", Center({0, 0}, {0, -12}));
  Arrive(goods, Arrival::Pop);
  // The scale sits on a wrapper, because the card's own animations write the card's scale and end
  // at 1. It brings the two kinds closer in size: the big card becomes about 280 by 497, the small
  // one about 342 by 383.
  GameObject& shrunk = Box(goods, "Shrunk");
  shrunk.SetLocalScale(Vec3{0.92f});
  screen.namedItem = LayOutBigCard(shrunk.AddChild("BigCard"), nullptr);
  GameObject& enlarged = Box(goods, "Enlarged");
  enlarged.SetLocalScale(Vec3{1.45f});
  screen.notNamedItem = LayOutSmallCard(enlarged.AddChild("SmallCard"), nullptr);
  Arrive(Text(success, "Thanks", "Thank you!", Headline(72), Top({700, 90}, {0, 18})).gameObject(),
         Arrival::FromTop);
  AddTapHint(success, "Tap to continue", 0.5f);
  // The tap area is a child of the success scene, so the purchase cannot be confirmed while that
  // scene is hidden.
  TapArea(success, "Confirm").onClick.Connect(screen, &InAppPurchaseConfirmScreen::ButtonCallback_OnConfirm);

  screen.confettiParticle = layer.AddTemplate("Confetti", [](GameObject& copy) {
    Top({0, 0}).ApplyTo(copy);
    AddParticles(copy, "confetti");
  });
  screen.successAnimationContainer = success;
  screen.widgetsToHide = {waiting, success, screen.namedItem->gameObject(),
                          screen.notNamedItem->gameObject()};
  screen.loadingStyle.Show(waiting);
  // This style only takes the waiting sign away. The success scene is handed over as
  // successAnimationContainer and appears in neither style.
  screen.purchaseSuccessStyle.Hide(waiting);
}

}  // namespace rivetta
