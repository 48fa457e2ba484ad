/*
 * Builds the lives badge, the currency panel, the gift bar, the shop button and the money pickup,
 * and points the fields of their components at the parts. `AddChild` hands back the object and not
 * what its builder made, so the component is looked up again afterwards. Builders that capture by
 * reference have to run before `AddChild` returns, as the arguments are gone after that. The coins
 * and the shop button share one helper, so both open the shop in the same way.
 */
#include "meta/layouts/HomeWidgets.h"

#include <utility>

#include "engine/particles/ParticleSystem.h"
#include "meta/currency/CurrencyPanel.h"
#include "meta/gifts/GiftBoxDisplay.h"
#include "meta/layouts/LayoutParts.h"
#include "meta/lives/LivesCountDisplay.h"
#include "meta/rewards/MoneyPickupAnimation.h"
#include "meta/rewards/MoneyPickupAnimationMoney.h"
#include "meta/shop/CurrencyShowButton.h"

namespace rivetta {

using namespace theme;

namespace {

Button& MakeShopButton(GameObject& object) {
  Button& button = MakeButton(object);
  button.onClick.Connect(object.AddComponent<CurrencyShowButton>(), &CurrencyShowButton::OnClick);
  return button;
}

// `object` carries the display and its shine, `face` the pill with the icon and the number. The
// coins pass their button's face; the stars are no button and pass one object as both.
CurrencyDisplay& MakeCurrencyDisplay(GameObject& object, GameObject& face, std::string_view icon) {
  auto& display = object.AddComponent<CurrencyDisplay>();
  display.countLabel = Counter(face, "Pill", icon, Fill());
  // The pill has to be there first, since its icon is found by path.
  display.currencySymbol = face.Find("Pill/Icon");
  GameObject& shine = object.AddTemplate("Shine", [](GameObject& copy) { AddParticles(copy, "ui/shine"); });
  display.particleCreator.settings.push_back({"Shine", shine, object});
  return display;
}

void LayOutPickupGroup(GameObject& object) {
  using Style = MoneyPickupAnimationMoney::Style;
  auto& group = object.AddComponent<MoneyPickupAnimationMoney>();
  Center({240, 240}).ApplyTo(object);
  Sunburst(object, Center({380, 380}));
  const auto addLook = [&](Style style, std::string name, std::string icon, float size) -> GameObject& {
    GameObject& area = Box(object, std::move(name), Center({110, 90}));
    // The reference into `stylePools` is used up here, before a second look adds an entry and may
    // move the first. The builder copies the icon's name and size, so it does not depend on this
    // call's arguments once it has become the template.
    SetUpPool(group.stylePools.emplace_back(style).pool, area, "Icon",
              [icon, size](GameObject& copy) { Picture(copy, "Picture", icon, Center(Vec2(size))); });
    return area;
  };
  group.starStyle = addLook(Style::Star, "Stars", "ui/prizes/star", 160);
  group.coinStyle = addLook(Style::Coin, "Coins", "ui/icons/coin", 88);
  group.bottomLabel = Text(object, "Caption", "", Outlined(42, Tint::Cream), BottomStrip(54, -36));
}

}  // namespace

LivesCountDisplay& AddLivesBadge(GameObject& parent, const Place& place, Action onTap) {
  GameObject& object = parent.AddChild("Lives", [&](GameObject& root) {
    place.ApplyTo(root);
    auto& badge = root.AddComponent<LivesCountDisplay>();
    Button& button = MakeButton(root);
    // Moved out of the argument, so this builder can run only once.
    button.onClick.Connect(badge, std::move(onTap));
    GameObject& face = FaceOf(button);
    badge.livesText = Counter(face, "Pill", "ui/icons/heart", Fill());
    Fill(54, 2, 34, 0).ApplyTo(badge.livesText->gameObject());
    GameObject& heart = *face.Find("Pill/Icon");
    badge.heartsLivesText = Text(heart, "Count", "", Outlined(32, Tint::Coral), Fill(0, 6, 0, 0));
    Image& freeHeart = Picture(face, "FreeHeart", "ui/icons/heart_free", Left({70, 70}, {-14, 2}));
    KeepMoving(freeHeart.gameObject(), Idling::Pulse, 2);
    GameObject& plus = AddPlusSign(face, Right({44, 44}, {-6, 0}));

    // The number is listed beside the heart, though it is the heart's child, because two styles
    // share the heart and only one shows the number. The plain style shows the heart and the plus,
    // the full one the heart with its number, and the infinite one the free heart alone.
    badge.widgetsToHide = {heart, badge.heartsLivesText->gameObject(), freeHeart.gameObject(), plus};
    badge.livesCountStyle.Show(heart).Show(plus);
    badge.fullLivesCountStyle.Show(heart).Show(badge.heartsLivesText);
    badge.infiniteEnergyCountStyle.Show(freeHeart);
  });
  return *object.GetComponent<LivesCountDisplay>();
}

CurrencyPanel& AddCurrencyPanel(GameObject& parent, const Place& place) {
  GameObject& object = parent.AddChild("Currencies", [&](GameObject& root) {
    place.ApplyTo(root);
    GameObject& coins = Box(root, "Coins", Left({216, currencyPanelSize.y}));
    GameObject& coinsFace = FaceOf(MakeShopButton(coins));
    CurrencyDisplay& coinsDisplay = MakeCurrencyDisplay(coins, coinsFace, "ui/icons/coin");
    // The insets keep the number between the coin and the plus: of the 216 across, 56 and 42 go,
    // which leaves 118.
    Fill(56, 2, 42, 0).ApplyTo(coinsDisplay.countLabel->gameObject());
    AddPlusSign(coinsFace, Right({44, 44}, {-6, 0}));
    // 216 for the coins and 156 for the stars make 372 of the panel's 410, which leaves 38 between
    // them.
    GameObject& stars = Box(root, "Stars", Right({156, currencyPanelSize.y}));
    CurrencyDisplay& starsDisplay = MakeCurrencyDisplay(stars, stars, "ui/icons/star");
    // Set on this display alone; the helper builds both in the same way, so this flag is what sets
    // the stars apart from the coins.
    starsDisplay.displayCarPartsCurrency = true;
    root.AddComponent<CurrencyPanel>().currencyDisplays = {coinsDisplay, starsDisplay};
  });
  return *object.GetComponent<CurrencyPanel>();
}

GiftBoxDisplay& AddGiftBar(GameObject& parent, const Place& place) {
  GameObject& object = parent.AddChild("GiftBar", [&](GameObject& root) {
    place.ApplyTo(root);
    auto& display = root.AddComponent<GiftBoxDisplay>();
    GameObject& main = Box(root, "Main");
    display.mainContainer = main;
    // With `giftBarSize.x` at 230 the bar is 178 wide and the button 164, both from the left, so
    // the right end is left to the gift.
    const Place bar = Left({giftBarSize.x - 52, 44}, {0, -6});
    display.fillSprite = ProgressBar(main, "Bar", Tint::Gold, bar);
    // `ProgressBar` answers the fill, so the bar round it is found by name.
    display.countLabel = Text(*main.Find("Bar"), "Count", "", Outlined(26, Tint::Cream), Fill(0, 3, 20, 0));
    Button& collect =
        TextButton(main, "Collect", "Open", Tint::Green, Left({giftBarSize.x - 66, 60}, {-4, -6}));
    KeepMoving(collect.gameObject(), Idling::Pulse);
    Sounding(collect).onClick.Connect(display, &GiftBoxDisplay::ButtonCallback_OnClick);
    display.buttonContainer = collect.gameObject();
    KeepMoving(Picture(main, "Gift", "ui/icons/gift", Right({88, 88}, {-4, 2})).gameObject(), Idling::Sway);
  });
  return *object.GetComponent<GiftBoxDisplay>();
}

Button& AddShopButton(GameObject& parent, const Place& place) {
  Button& button = MakeShopButton(Box(parent, "Shop", place));
  GameObject& face = FaceOf(button);
  Picture(face, "Plate", "ui/buttons/round_gold", Top({100, 100}));
  Picture(face, "Icon", "ui/icons/shop", Top({72, 72}, {0, 8}));
  Text(face, "Caption", "Shop", Outlined(28, Tint::Gold), BottomStrip(34));
  return button;
}

MoneyPickupAnimation& AddMoneyPickup(GameObject& parent) {
  GameObject& object = parent.AddChild("MoneyPickup", [](GameObject& root) {
    Fill().ApplyTo(root);
    auto& pickup = root.AddComponent<MoneyPickupAnimation>();
    pickup.elementWith = 300;
    TapArea(root, "Tap").onClick.Connect(pickup, &MoneyPickupAnimation::Callback_OnClick);
    // Pools within a pool: each group made from this template sets up its own pools of stars and
    // coins.
    SetUpPool(pickup.coinPool, Box(root, "Groups"), "Group", LayOutPickupGroup);
    root.SetActive(false);
  });
  return *object.GetComponent<MoneyPickupAnimation>();
}

}  // namespace rivetta
