/*
 * Builds the widget tree of the decorating screen on one layer and records in the screen's `parts`
 * the objects it later shows, hides, fills or copies. The screen component is added first, because
 * the helpers write into its `parts` and connect their buttons to its methods. Visibility runs
 * along two paths: the state styles for loading, failure and the loaded room, and `widgetsToHide`,
 * which clears the view for messages and dialogs. The helpers also depend on one another in one
 * place: the star animation needs the icon found while the counters are added.
 */
#include "rooms/screen/DecorateRoomScreenLayout.h"

#include "app/components/DestroyParticleSystemAfterFinish.h"
#include "app/navigation/NavigationButton.h"
#include "app/theme/Theme.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/ui/AlphaGroup.h"
#include "match3/view/effects/Match3ParticleSystem.h"
#include "match3/view/screen/TutorialHandController.h"
#include "meta/currency/CurrencyPanel.h"
#include "meta/home/HomeLayout.h"
#include "meta/layouts/HomeWidgets.h"
#include "meta/lives/LivesCountDisplay.h"
#include "rooms/scene/RoomSorting.h"
#include "rooms/screen/DecorateRoomScreen.h"
#include "rooms/widgets/GroupFooter.h"
#include "rooms/widgets/RoomWidgetLayouts.h"
#include "rooms/widgets/StarConsumeAnimation.h"
#include "rooms/widgets/VariationPanel.h"
#include "rooms/widgets/WideAspectBars.h"

namespace rivetta {

using namespace theme;

namespace {

using ScreenParts = DecorateRoomScreen::Parts;
using CornerWidget = DecorateRoomScreen::UIItemName;

// Registers the layer twice, for two independent reasons to vanish: the style shows it in its own
// state, and `widgetsToHide` lets a message or the pre-game dialog hide it whatever the state is.
GameObject& AddStateLayer(DecorateRoomScreen& screen, std::string name, VisualStyleSet& style) {
  GameObject& object = Box(screen.gameObject(), std::move(name));
  screen.parts.widgetsToHide.emplace_back(object);
  style.Show(object);
  return object;
}

void AddLoadingState(DecorateRoomScreen& screen) {
  GameObject& loading = AddStateLayer(screen, "Loading", screen.parts.loadingSceneStyle);
  Backdrop(loading);
  GameObject& sign = Panel(loading, "Sign", Surface::Plate, Center({560, 190}, {0, -30})).gameObject();
  KeepMoving(Picture(sign, "House", "ui/icons/home", Top({150, 150}, {0, -116})).gameObject(), Idling::Bob);
  Text(sign, "Text", "Opening the door...", Outlined(40), TopStrip(56, 36));
  // Kept in `parts` because the bar is the one piece of this layer that the screen needs after the
  // layout is done.
  screen.parts.progressBarSprite = ProgressBar(sign, "Bar", Tint::Gold, Bottom({460, 44}, {0, 40}));
}

void AddRetryState(DecorateRoomScreen& screen) {
  GameObject& retry = AddStateLayer(screen, "LoadFailed", screen.parts.retryLoadingStyle);
  Backdrop(retry);
  GameObject& panel = Panel(retry, "Panel", Surface::Framed, Center({620, 340}, {0, 30})).gameObject();
  Arrive(panel, Arrival::Pop);
  Picture(panel, "Cloud", "ui/icons/cloud", Top({130, 130}, {0, -40}));
  Text(panel, "Title", "The door is stuck!", Heading(42), TopStrip(56, 88));
  Text(panel, "Text", "This room could not be loaded. Check your connection and try again.", Body(26),
       Fill(70, 96, 70, 150));
  // The retry button lives inside the layer of the failed state, so it can be pressed only while
  // that layer is in view.
  Sounding(TextButton(panel, "Retry", "Retry", Tint::Green, Bottom(buttonSize, {0, -8})))
      .onClick.Connect(screen, &DecorateRoomScreen::ButtonCallback_OnRetry);
}

// Prepares the picture's hit area and two pools. Each pool gets a parent for its items and a
// template to make them from; no marker or bubble is placed here.
void AddRoomOverlay(DecorateRoomScreen& screen) {
  ScreenParts& parts = screen.parts;
  GameObject& overlay = AddStateLayer(screen, "Room", parts.roomLoadedStyle);
  parts.itemSelect = HitArea(overlay, "Picture").AddComponent<ItemSelectionButton>();

  GameObject& markers = Box(overlay, "Markers");
  // Has to exist before the marker template, whose layout function takes it as an argument.
  GameObject& outline = markers.AddTemplate("Outline", LayOutDashedOutline);
  parts.visualItemsPool.parent = markers;
  parts.visualItemsPool.templateObject =
      markers.AddTemplate("Marker", [&outline](GameObject& marker) { LayOutBuyMarker(marker, outline); });

  GameObject& bubbles = Box(overlay, "Bubbles");
  // One alpha for the whole group, so the bubbles can be faded together instead of one by one.
  parts.bubbleGroup = bubbles.AddComponent<AlphaGroup>();
  parts.speachBubblePool.parent = bubbles;
  parts.speachBubblePool.templateObject = bubbles.AddTemplate("Bubble", LayOutSpeechBubble);
}

void AddTopControls(DecorateRoomScreen& screen, GameObject& controls) {
  GameObject& bar = Box(controls, "Top");
  Arrive(bar, Arrival::FromTop);
  // The badge takes a plain callable rather than a signal connection, so the screen is captured by
  // reference and has to outlive the badge.
  const auto& lives =
      AddLivesBadge(bar, homePlaces::lives(), [&screen] { screen.ButtonCallback_OnLivesClicked(); });
  AddGiftBar(bar, homePlaces::giftBar());
  Button& settings =
      Sounding(IconButton(bar, "Settings", "ui/glyphs/settings", Tint::Teal, homePlaces::settings()));
  settings.onClick.Connect(screen, &DecorateRoomScreen::ButtonCallback_OnSettingsButtonPress);

  // Ties each widget to the name by which the screen refers to it. The gift bar gets no entry, so
  // it cannot be reached through `uiItemSetups`.
  screen.parts.uiItemSetups.push_back({CornerWidget::HeartsBar, lives.gameObject()});
  screen.parts.uiItemSetups.push_back({CornerWidget::SettingsButton, settings.gameObject()});
}

void AddBottomControls(DecorateRoomScreen& screen, GameObject& controls) {
  ScreenParts& parts = screen.parts;
  GameObject& bar = Box(controls, "Bottom");
  Arrive(bar, Arrival::FromBottom);
  AddShopButton(bar, homePlaces::corner(0));
  // Door buttons need no handler on this screen: the name of the target screen is set on what
  // AddDoorButton returns.
  AddDoorButton(bar, "Rooms", "ui/icons/home", homePlaces::corner(1)).screenName =
      "ScrollableSelectRoomScreen";
  AddDoorButton(bar, "Garage", "ui/icons/car", homePlaces::corner(2)).screenName = "AssembleCarScreen";

  const PlayButtonParts play = AddPlayButton(bar);
  play.button.onClick.Connect(screen, &DecorateRoomScreen::ButtonCallback_PlayButtonClick);
  parts.uiItemSetups.push_back({CornerWidget::PlayButton, play.button.gameObject()});
  parts.levelCountLabel = play.levelNumber;
  // The order is normal, hard, nightmare. The three styles below pair up with the same badges, so
  // a new difficulty needs an entry here and a style of its own.
  parts.levelDifficultyWidgets = {play.normalBadge, play.hardBadge, play.nightmareBadge};
  parts.normalDifficultySlyle.Show(play.normalBadge);
  parts.hardDifficultySlyle.Show(play.hardBadge);
  parts.nightmareDifficultySlyle.Show(play.nightmareBadge);
}

// Both rows and the footer hang under one object, so a single entry in each list covers all of
// them.
void AddControls(DecorateRoomScreen& screen) {
  ScreenParts& parts = screen.parts;
  GameObject& controls = Box(screen.gameObject(), "Controls");
  parts.controlWidgets.emplace_back(controls);
  parts.widgetsToHide.emplace_back(controls);
  AddTopControls(screen, controls);
  AddBottomControls(screen, controls);
  parts.groupFooter = AddGroupFooter(controls);
  // The footer goes away when loading has failed, while this style leaves the buttons around it
  // alone.
  parts.retryLoadingStyle.Hide(parts.groupFooter);
}

// They stay in view under every message and dialog, since stars and coins fly to and from them.
void AddCounters(DecorateRoomScreen& screen) {
  // The currency panel is left out of `widgetsToHide` on purpose of the rule above; adding it
  // there would take away the targets of the flying stars and coins.
  ScreenParts& parts = screen.parts;
  parts.currencyPanel = AddCurrencyPanel(screen.gameObject(), homePlaces::currencies());
  const GameObject& panel = parts.currencyPanel->gameObject();
  // The children are looked up by name and used without a check, so the panel must keep a "Coins"
  // and a "Stars" child, each with an "Icon" somewhere below it.
  parts.coinRect = panel.Find("Coins")->FindDescendant("Icon");
  parts.starRect = panel.Find("Stars")->FindDescendant("Icon");
  parts.uiItemSetups.push_back({CornerWidget::CoinsBar, panel.Find("Coins")});
}

void AddFocusPanels(DecorateRoomScreen& screen) {
  ScreenParts& parts = screen.parts;
  GameObject& layer = screen.gameObject();
  parts.confirmPurchasePanel = AddConfirmPurchasePanel(layer);
  parts.variationPanel = AddVariationPanel(layer);
  parts.tutorialHand = NXMatch3::AddTutorialHand(layer);
  // They join the list so that a message covers them too, and so that their visibility is saved
  // before it does.
  parts.widgetsToHide.insert(parts.widgetsToHide.end(),
                             {parts.confirmPurchasePanel->gameObject(), parts.variationPanel->gameObject(),
                              parts.tutorialHand->gameObject()});
}

void AddEffects(DecorateRoomScreen& screen) {
  ScreenParts& parts = screen.parts;
  GameObject& layer = screen.gameObject();
  // Dereferences `starRect`, which AddCounters fills in, so that helper has to run earlier.
  parts.starConsumeAnimation = AddStarConsumeAnimation(layer, *parts.starRect);
  parts.aspectBars = AddWideAspectBars(layer);
  parts.confettiParticle = layer.AddTemplate("Confetti", [](GameObject& confetti) {
    Top({0, 0}, {0, -20}).ApplyTo(confetti);
    AddParticles(confetti, "confetti");
    confetti.AddComponent<DestroyParticleSystemAfterFinish>();
  });

  // Adds one template per kind of event. The templates share a name and are told apart by the type
  // stored with them: ChangeSuccess, for example, leads to the one built with
  // "home/object_changed".
  const auto addSparkles = [&](VisualObjectParticles::PositionType type, std::string effect) {
    // The effect's name is captured by value, so the layout function does not depend on a
    // parameter that is gone once addSparkles returns.
    GameObject& sparkles = layer.AddTemplate("Sparkles", [effect](GameObject& object) {
      AddParticles(object, effect);
      object.AddComponent<NXMatch3::Match3ParticleSystem>();
    });
    parts.visualObjectParticles.pieceCreatorPools.push_back({type, sparkles});
  };
  parts.visualObjectParticles.sortingLayer = roomSorting::pictureLayer;
  addSparkles(VisualObjectParticles::PositionType::ChangeSuccess, "home/object_changed");
  addSparkles(VisualObjectParticles::PositionType::BuySuccess, "home/object_bought");
}

}  // namespace

// Keep AddCounters ahead of AddEffects when changing this order.
void LayOutDecorateRoomScreen(GameObject& layer) {
  auto& screen = layer.AddComponent<DecorateRoomScreen>();
  screen.useAccelerometer = true;
  AddRetryState(screen);
  AddRoomOverlay(screen);
  AddControls(screen);
  AddCounters(screen);
  AddFocusPanels(screen);
  AddEffects(screen);
  AddLoadingState(screen);
}

}  // namespace rivetta
