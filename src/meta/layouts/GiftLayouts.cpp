/*
 * Builds the gift box screen and the daily gifts screen, and stores their parts in the fields of
 * the screen components. The first has two halves, a closed box and an open one with a pool of
 * gift tiles, and lists both in `widgetsToHide` so that one can show without the other. The second
 * fills two pools from one card layout in two sizes. A tile holds the looks of all its gift kinds
 * at once, and each style names the look that it shows.
 */
#include <utility>

#include "app/dialogs/DialogLayouts.h"
#include "app/dialogs/UIWaitForTap.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/AlphaGroup.h"
#include "meta/gifts/DailyGiftsScreen.h"
#include "meta/gifts/DailyGiftsScreenGiftCard.h"
#include "meta/gifts/GiftBoxScreen.h"
#include "meta/gifts/GiftBoxScreenGiftItem.h"
#include "meta/layouts/EconomyLayouts.h"
#include "meta/layouts/LayoutParts.h"

namespace rivetta {

using namespace theme;

namespace {

// Puts an icon and an amount under one object, so that a look is hidden or shown as a whole. The
// answer refers into `giftStyles`: use it before the next call adds another entry.
GiftBoxScreenGiftItem::GiftTypeStyle& AddGiftLook(GiftBoxScreenGiftItem& tile, GameObject& card,
                                                  const Gift& kind, std::string_view icon) {
  GameObject& look = Box(card, "Look");
  Picture(look, "Icon", icon, Top({112, 112}, {0, 12}));
  tile.widgetsToHide.emplace_back(look);
  tile.giftStyles.push_back({kind, Text(look, "Amount", "", Outlined(42, Tint::Gold), Fill(8, 16, 8, 122))});
  tile.giftStyles.back().style.Show(look);
  return tile.giftStyles.back();
}

void LayOutGiftTile(GameObject& object) {
  using NXMatch3::PowerupType;
  Center({144, 188}).ApplyTo(object);
  auto& tile = object.AddComponent<GiftBoxScreenGiftItem>();
  GameObject& card = Picture(object, "Card", "ui/card_gold", Fill()).gameObject();
  Picture(card, "Glow", "ui/glow", Top({140, 140}));
  // A look stands for a kind of gift and not for a quantity: each is made with an amount of 0 and
  // an empty text.
  AddGiftLook(tile, card, Gift::CreateCoins(0), "ui/prizes/coins_2");
  AddGiftLook(tile, card, Gift::CreateStars(0), "ui/icons/star");
  AddGiftLook(tile, card, Gift::CreateEnergy(0), "ui/icons/heart_free");
  AddGiftLook(tile, card, Gift::CreatePowerup(PowerupType::Hammer, 0), "ui/boosters/hammer");
  AddGiftLook(tile, card, Gift::CreatePowerup(PowerupType::PowerHammer, 0), "ui/boosters/power_hammer");
  for (const auto& [name, type] : enumValues<NXMatch3::BoosterType>) {
    auto& style = AddGiftLook(tile, card, Gift::CreateBooster(type, 0), BoosterIcon(type));
    // The last entry is the look just added, and its icon is the only picture in it.
    style.imageRepresentation = tile.widgetsToHide.back()->GetComponentInChildren<Image>();
    style.chipTypeUsedForRepresentation = NXMatch3::BoosterConfig::BoosterToChipType(type);
  }
}

// The box drops in, and squashes as it lands.
AnimationClip GiftDropClip() {
  AnimationClip clip{.name = "In", .length = 0.75f};
  // The names are those of objects under `Closed`, which carries the animator. The two scale
  // curves share their times and pull opposite ways: at 0.3 the box is 0.9 wide and 1.12 high, at
  // 0.4 it is 1.2 by 0.78, at 0.54 it is 0.94 by 1.08, and at 0.75, the clip's end, it is back to
  // 1 by 1.
  clip.Tween("Drop", Channel::PositionY, 560, 0, Curve::EaseIn(), 0, 0.32f)
      .Animate("Drop", Channel::ScaleX,
               Curve::Smooth({{0.3f, 0.9f}, {0.4f, 1.2f}, {0.54f, 0.94f}, {0.75f, 1}}))
      .Animate("Drop", Channel::ScaleY,
               Curve::Smooth({{0.3f, 1.12f}, {0.4f, 0.78f}, {0.54f, 1.08f}, {0.75f, 1}}))
      .Tween("Sunburst", Channel::Scale, 0, 1, Curve::EaseOut(), 0.3f, 0.7f);
  return clip;
}

void AddClosedGift(GiftBoxScreen& screen, GameObject& layer) {
  GameObject& closed = Box(layer, "Closed");
  Sunburst(closed, Center({760, 760}));
  // The sway is on the picture and the drop on the box round it, so the two movements add up
  // instead of setting the same object.
  KeepMoving(Picture(Box(closed, "Drop", Center({340, 340})), "Box", "ui/icons/gift", Fill()).gameObject(),
             Idling::Sway);
  AddParticles(closed.AddChild("Twinkle"), "ui/twinkle");
  AddTapHint(closed, "Tap to open", 0.7f);
  screen.giftBoxContainer = closed;
  screen.giftBoxAnimator = closed.AddComponent<Animator>().AddState(GiftDropClip());
  // Has to match the clip's name in `GiftDropClip`.
  screen.giftBoxInAnimationName = "In";
}

void AddOpenGift(GiftBoxScreen& screen, GameObject& layer) {
  GameObject& open = Box(layer, "Open");
  Sunburst(open, Center({900, 900}, {0, -40}));
  Picture(open, "Box", "ui/icons/gift_open", Center({280, 280}, {0, -140}));
  AddParticles(Box(open, "Burst", Center({0, 0}, {0, -90})), "ui/burst");
  SetUpPool(screen.giftItemPool, Box(open, "Gifts", Center({0, 0})), "Gift", LayOutGiftTile);
  AddTapHint(open, "Tap to collect", 0.5f);

  AnimationClip spring{.name = "Open", .length = 0.5f};
  // The box ends at -140, where it was laid out. The gifts were laid out at 0 but end at 118, so
  // their resting height is set here.
  spring.Tween("Gifts", Channel::PositionY, -100, 118, Curve::BackOut())
      .Tween("Gifts", Channel::Scale, 0.1f, 1, Curve::BackOut())
      .Tween("Box", Channel::PositionY, 0, -140, Curve::EaseOut(), 0, 0.3f)
      .Tween("Box", Channel::Scale, 1.3f, 1, Curve::EaseOut(), 0, 0.3f);
  open.AddComponent<ClipPlayer>(std::move(spring));
  screen.openContainer = open;
}

GameObject::Builder DayCardLayout(Vec2 size, float giftSize) {
  return [size, giftSize](GameObject& object) {
    Center(size).ApplyTo(object);
    auto& day = object.AddComponent<DailyGiftsScreenGiftCard>();
    day.canvasGroup = object.AddComponent<AlphaGroup>();
    Picture(object, "Card", "ui/card", Fill(7));
    GameObject& today = Picture(object, "Today", "ui/card_gold", Fill(1)).gameObject();
    // The shorter side sets the size of the rays: 230 on a card of 230 by 240, and 330 on one of
    // 330 by 481.
    Sunburst(today, Center(Vec2(std::min(size.x, size.y)), {0, -20}), colors::white);
    day.widgetsToHide = {today};
    day.selectedStyle.Show(today);
    day.gift = Picture(object, "Gift", "ui/icons/gift", Center(Vec2(giftSize), {0, -20})).gameObject();
    day.label = Text(object, "Day", "", Heading(36), TopStrip(46, 20));
  };
}

}  // namespace

void LayOutGiftBoxScreen(GameObject& layer) {
  auto& screen = layer.AddComponent<GiftBoxScreen>();
  AddPrizeBackdrop(layer);
  AddClosedGift(screen, layer);
  AddOpenGift(screen, layer);
  // Both halves have to be built by now, as the helpers are what fill these two fields.
  screen.widgetsToHide = {screen.giftBoxContainer, screen.openContainer};
  screen.titleText = Text(layer, "Title", "", Headline(72), Top({900, 96}, {0, 24}));
  Arrive(screen.titleText->gameObject(), Arrival::FromTop);
  GameObject& catcher = Box(layer, "Catcher");
  LayOutWaitForTap(catcher);
  screen.waitForTap = catcher.GetComponent<UIWaitForTap>();
}

void LayOutDailyGiftsScreen(GameObject& layer) {
  auto& screen = layer.AddComponent<DailyGiftsScreen>();
  AddPrizeBackdrop(layer);
  // `Ribbon` answers a part inside the ribbon, so it is the parent that has to arrive.
  Arrive(*Ribbon(layer, "Title", "Daily gifts", Tint::Coral, Top({560, 104}, {0, 14})).gameObject().parent(),
         Arrival::FromTop);
  GameObject& week = Box(layer, "Week", Center({0, 0}, {0, -20}));
  Arrive(week, Arrival::FromBottom);
  // A box of its own, so that scaling the cards does not touch `Week`, which has the arrival.
  screen.scalingTransform = Box(week, "Cards");
  SetUpPool(screen.smallGiftPanels, *screen.scalingTransform, "Day", DayCardLayout({230, 240}, 140));
  SetUpPool(screen.bigGiftPanels, *screen.scalingTransform, "LastDay", DayCardLayout({330, 481}, 270));
  AddTapHint(layer, "Tap to collect");
  TapArea(layer, "Tap").onClick.Connect(screen, &DailyGiftsScreen::ButtonCallback_OnBackgroundClick);
}

}  // namespace rivetta
