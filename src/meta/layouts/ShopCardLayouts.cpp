/*
 * Builds the shop's tiles: the big card, the small card and the button for more offers. All three
 * start from MakeShopTile, which gives size, fading and the in and out animations, and the two
 * cards add their click and shop through MakeShopCard. Amounts and powerups get one look per
 * currency or booster type, so that a card can be filled with any offer. The big card keeps its
 * lines in pools of its own, as its contents vary in number.
 */
#include "meta/layouts/ShopCardLayouts.h"

#include <array>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/ui/AlphaGroup.h"
#include "meta/layouts/LayoutParts.h"
#include "meta/shop/CurrencyPurchaseDialog.h"
#include "meta/shop/cards/CurrencyPurchaseDialogBigItem.h"
#include "meta/shop/cards/CurrencyPurchaseDialogMultyItem.h"
#include "meta/shop/cards/CurrencyPurchaseDialogNextButton.h"
#include "meta/shop/cards/CurrencyPurchaseDialogPowerupItem.h"
#include "meta/shop/cards/CurrencyPurchaseDialogSmallItem.h"

namespace rivetta {

using namespace theme;

namespace {

constexpr Vec2 currencyLineSize{260, 214};
constexpr Vec2 powerupLineSize{84, 116};
// Three powerups of 84 take 252, which fits the 260 of a row. A fourth would not.
constexpr int powerupsInCardRow = 3;
// The amounts from which the pile of coins grows.
constexpr std::array coinPileSteps{0, 2'000, 5'000, 10'000, 25'000};

// Looks the AlphaGroup up and does not add it, so a tile that is to fade must have one before this
// is called. Each call adds a further animation component, which lets one object hold both an in
// and an out animation.
CurrencyItemAnimation& AddTileAnimation(GameObject& object, float duration, Curve scale, Curve alpha) {
  auto& animation = object.AddComponent<CurrencyItemAnimation>();
  animation.targetTransform = object;
  animation.canvasGroup = object.GetComponent<AlphaGroup>();
  animation.duration = duration;
  animation.scaleCurve = std::move(scale);
  animation.alphaCurve = std::move(alpha);
  return animation;
}

// Makes the object a button of the given size that can appear and vanish. It grows from 0.6 to
// 1.05 in the first 0.18 s and settles at 1 by 0.3 s, being opaque from 0.12 s on. Leaving takes
// 0.14 s.
Button& MakeShopTile(ShopTile& tile, Vec2 size) {
  GameObject& object = tile.gameObject();
  Center(size).ApplyTo(object);
  object.AddComponent<AlphaGroup>();
  tile.animationIn = AddTileAnimation(object, 0.3f, Curve::Smooth({{0, 0.6f}, {0.6f, 1.05f}, {1, 1}}),
                                      Curve::Lines({{0, 0}, {0.4f, 1}}));
  tile.animationOut =
      AddTileAnimation(object, 0.14f, Curve::Lines({{0, 1}, {1, 0.7f}}), Curve::Lines({{0, 1}, {1, 0}}));
  return MakeButton(object);
}

// Answers its face, and sets up its click.
template <class Card>
GameObject& MakeShopCard(Card& card, Vec2 size, CurrencyPurchaseDialog* shop, void (Card::*onTap)(),
                         Handle<CurrencyItemAnimation>& click) {
  // The tile comes first, because the click animation below needs the button's face.
  Button& button = MakeShopTile(card, size);
  button.onClick.Connect(card, onTap);
  card.screen = shop;
  // A null shop marks the card as a mere display. The tap stays connected all the same, so the
  // card's handler has to respect this flag.
  card.onlyForShow = !shop;
  // Scales the face and not the tile, so a click does not fight the in and out animations over the
  // same scale.
  click = AddTileAnimation(FaceOf(button), 0.16f, Curve::Smooth({{0, 1}, {0.5f, 1.07f}, {1, 1}}),
                           Curve::Constant(1));
  return FaceOf(button);
}

// It only looks like a button: the whole tile is one.
Label& AddPriceTag(GameObject& face, Tint tint, Vec2 size) {
  // Text size and top margin are shares of the height, so the tag keeps its proportions: a height
  // of 84 gives text of about 39, and 66 gives about 31.
  GameObject& tag =
      Picture(face, "Price", fmt::format("ui/buttons/{}", NameOf(tint)), Bottom(size, {0, 18})).gameObject();
  return Text(tag, "Label", "", Outlined(0.47f * size.y, tint), Fill(16, 0.19f * size.y, 16, 2));
}

// One look for each currency, beneath `object`.
std::vector<CurrencyPurchaseDialogEconomyItem::NamedVisualConfig> LayOutAmounts(GameObject& object,
                                                                                float textSize) {
  // Indexed by the currency's numeric value, so the order must follow CurrencyType, and a new
  // currency needs an icon here as well.
  constexpr std::array icons{"ui/icons/coin", "ui/icons/dollars", "ui/icons/star", "ui/icons/ruby"};
  std::vector<CurrencyPurchaseDialogEconomyItem::NamedVisualConfig> looks;
  for (const auto& [name, currency] : enumValues<CurrencyType>) {
    auto& look = Box(object, std::string(name)).AddComponent<CurrencyPurchaseDialogEconomyVisualConfig>();
    look.icon = Picture(look.gameObject(), "Icon", icons[static_cast<std::size_t>(currency)],
                        Fill(0, 0.95f * textSize, 0, 0));
    look.labels = {
        Text(look.gameObject(), "Amount", "", Outlined(textSize, Tint::Gold), BottomStrip(1.2f * textSize))};
    looks.push_back({look, currency});
  }
  // Gives the piles to the first look only, so coins must remain the first currency. The counter
  // names the sprites from 1: the step at 5'000 is the third and takes coins_3. A new step
  // therefore needs a sprite with the next number.
  for (int pile = 0; const int minAmount : coinPileSteps) {
    looks.front().piles.push_back({minAmount, Sprite::Find(fmt::format("ui/prizes/coins_{}", ++pile))});
  }
  return looks;
}

// Builds the template for a single powerup, with an icon and a count for each booster type, all in
// the same place. The line is told its type later and shows the look that belongs to it.
void LayOutPowerupLine(GameObject& object) {
  Center(powerupLineSize).ApplyTo(object);
  auto& line = object.AddComponent<CurrencyPurchaseDialogPowerupItem>();
  for (const auto& [name, type] : enumValues<NXMatch3::BoosterType>) {
    auto& look = Box(object, std::string(name)).AddComponent<CurrencyPurchaseDialogPowerupVisualConfig>();
    look.image = Picture(look.gameObject(), "Icon", BoosterIcon(type), Top(Vec2(powerupLineSize.x - 4)));
    look.label = Text(look.gameObject(), "Count", "", Heading(30), BottomStrip(36));
    line.visualConfigs.push_back({look, type});
  }
}

// Its one slot lines up whatever it is given, so a row that is not full stays centred.
void LayOutPowerupRow(GameObject& object) {
  Center({currencyLineSize.x, powerupLineSize.y}).ApplyTo(object);
  object.AddComponent<CurrencyPurchaseDialogMultyItem>().parents = {Row(object, "Slot", 0, Fill())};
}

// Adds one complete background, with its rays and name ribbon. Each call appends its ribbon's
// label to the card, so the name can be written to every background, whichever is seen.
Image& AddCardBackground(GameObject& face, std::string_view sprite, Tint ribbon,
                         CurrencyPurchaseDialogBigItem& card) {
  Image& background = Picture(face, "Background", sprite, Fill(0, 0, 0, 16));
  Sunburst(background.gameObject(), Top({290, 290}, {0, 26}), colors::white.WithAlpha(0.8f));
  card.ribbonLabels.emplace_back(
      Ribbon(background.gameObject(), "Name", "", ribbon, Top({bigCardSize.x + 12, 76}, {0, -16})));
  return background;
}

void AddCardContents(CurrencyPurchaseDialogBigItem& card, GameObject& face) {
  // The side margins of 18 leave 268 of the card's 304, enough for a line of 260. The margins
  // above and below keep the lines off the ribbon and the price tag.
  GameObject& area = Box(face, "Contents", Fill(18, 112, 18, 70));
  card.economyContainer = Box(area, "Currencies");
  card.powerupContainer = Box(area, "Powerups");
  Picture(*card.powerupContainer, "Tray", "ui/inset", Fill(0, 0, 0, 8));
  // Derived from the size of a currency line: half its width across, and its height plus 10 the
  // other way, which gives {130, -224}. It follows along when currencyLineSize changes.
  card.infoContainer =
      Box(area, "Origin", Top(currencyLineSize, {currencyLineSize.x / 2, -currencyLineSize.y - 10}));
  card.offset = {0, 20};
  card.powerupsPerRow = powerupsInCardRow;
  SetUpPool(card.economyItemsPool, area, "Currency", [](GameObject& line) {
    Center(currencyLineSize).ApplyTo(line);
    line.AddComponent<CurrencyPurchaseDialogEconomyItem>().visualConfigs = LayOutAmounts(line, 54);
  });
  SetUpPool(card.powerupGroupItemPool, area, "Row", LayOutPowerupRow);
  SetUpPool(card.powerupItemsPool, area, "Powerup", LayOutPowerupLine);
  // The pools' templates double as containers, so these two lines must come after SetUpPool has
  // made them.
  card.economyItemContainer = card.economyItemsPool.templateObject;
  card.powerupGroupItemContainer = card.powerupGroupItemPool.templateObject;
}

}  // namespace

// Builds a big card on an object that the caller provides, either a pool's template or a child of
// a screen. Pass null for a card that is only looked at.
CurrencyPurchaseDialogBigItem& LayOutBigCard(GameObject& object, CurrencyPurchaseDialog* shop) {
  auto& card = object.AddComponent<CurrencyPurchaseDialogBigItem>();
  GameObject& face =
      MakeShopCard(card, bigCardSize, shop, &CurrencyPurchaseDialogBigItem::ButtonCallback_OnBuyButtonClicked,
                   card.clickAnimation);
  card.defaulVisualConfig.image = AddCardBackground(face, "ui/card_selected", Tint::Coral, card);
  // Both backgrounds fill the same face, so only one should be seen at a time. The gold one is
  // tied to the offer name given here, and renaming that offer means changing this string.
  card.visualConfigs.push_back(
      {AddCardBackground(face, "ui/card_gold", Tint::Purple, card), "Master Bundle"});
  AddCardContents(card, face);
  card.priceLabel = AddPriceTag(face, Tint::Green, {250, 84});
  return card;
}

// A small card shows a single amount and no name, so it needs neither pools nor ribbons. Its looks
// are built straight into the card.
CurrencyPurchaseDialogSmallItem& LayOutSmallCard(GameObject& object, CurrencyPurchaseDialog* shop) {
  auto& card = object.AddComponent<CurrencyPurchaseDialogSmallItem>();
  GameObject& face =
      MakeShopCard(card, smallCardSize, shop,
                   &CurrencyPurchaseDialogSmallItem::ButtonCallback_OnBuyButtonPressed, card.animationClick);
  Picture(face, "Background", "ui/card", Fill());
  Picture(face, "Glow", "ui/glow", Top({200, 160}, {0, 2}), palette::brass.WithAlpha(0.55f));
  card.visualConfigs = LayOutAmounts(Box(face, "Amount", Fill(14, 86, 14, 10)), 42);
  card.label = AddPriceTag(face, Tint::Green, {196, 66});
  return card;
}

// Takes the shop by reference, unlike the cards, because its click goes directly to the shop and
// it has no display-only form. It has the in and out animations of a tile but no click animation.
CurrencyPurchaseDialogNextButton& LayOutNextButton(GameObject& object, CurrencyPurchaseDialog& shop) {
  auto& next = object.AddComponent<CurrencyPurchaseDialogNextButton>();
  Button& button = MakeShopTile(next, smallCardSize);
  button.onClick.Connect(shop, &CurrencyPurchaseDialog::ButtonCallback_Next);
  GameObject& face = FaceOf(button);
  Picture(face, "Background", "ui/plate", Fill());
  Picture(face, "Chest", "ui/prizes/coins_5", Top({170, 136}, {0, 26}));
  // The text never changes, so it is set here and the label is not kept.
  AddPriceTag(face, Tint::Gold, {196, 66}).SetText("More offers");
  return next;
}

}  // namespace rivetta
