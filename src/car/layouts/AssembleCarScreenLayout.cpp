/*
 * Builds the widget trees of the car assembly screen and of the intro screen. Each helper adds
 * objects below the screen's own, connects their buttons to the screen's callbacks and stores what
 * the screen needs later in its fields. What has to make way is also entered in widgetsToHide,
 * while the loading state and the notices are tied to style sets. The order matters in places, as
 * some helpers use fields that earlier ones have filled.
 */
#include <utility>

#include "app/components/DestroyParticleSystemAfterFinish.h"
#include "app/helpers/NXUtil.h"
#include "app/input/InputHandler.h"
#include "app/navigation/NavigationButton.h"
#include "app/theme/Layers.h"
#include "app/theme/Theme.h"
#include "car/layouts/CarLayouts.h"
#include "car/screen/AssembleCarScreen.h"
#include "car/screen/CarConfirmPurchase.h"
#include "car/screen/CarVariationPanel.h"
#include "car/screen/IntroScreen.h"
#include "car/spray/CarSprayTool.h"
#include "car/tasks/TasksButton.h"
#include "car/tools/ScrewdriverTool.h"
#include "engine/input/PinchArea.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderGroup.h"
#include "match3/view/screen/TutorialHandController.h"
#include "meta/currency/CurrencyPanel.h"
#include "meta/home/HomeLayout.h"
#include "meta/layouts/HomeWidgets.h"
#include "meta/layouts/LayoutParts.h"

namespace rivetta {

using namespace theme;

namespace {

// Used by the normal controls and by the load notices, so the player can still leave when there is
// no car to show.
void AddWaysOut(GameObject& parent) {
  AddDoorButton(parent, "Home", "ui/icons/home", TopLeft(shopButtonSize, {18, 96})).action =
      NavigationButton::ActionType::Pop;
  // The offsets 96 and 214 put the second button 118 below the first, so a shopButtonSize taller
  // than that would make them overlap.
  AddDoorButton(parent, "Cars", "ui/icons/car", TopLeft(shopButtonSize, {18, 214})).screenName =
      "ScrollableSelectCarScreen";
}

// Gives a state for when no car is on view: a box with a backdrop, shown by the given style and
// hidden along with the other widgets. The caller fills the box it gets back.
GameObject& AddCarlessState(AssembleCarScreen& screen, std::string name, VisualStyleSet& style) {
  GameObject& state = Box(screen.gameObject(), std::move(name));
  screen.widgetsToHide.emplace_back(state);
  style.Show(state);
  Backdrop(state);
  return state;
}

void AddCarLoading(AssembleCarScreen& screen) {
  GameObject& state = AddCarlessState(screen, "Loading", screen.loadingSceneStyle);
  GameObject& sign = Panel(state, "Sign", Surface::Plate, Center({560, 190}, {0, -30})).gameObject();
  KeepMoving(Picture(sign, "Car", "ui/icons/car", Top({160, 160}, {0, -116})).gameObject(), Idling::Bob);
  Text(sign, "Text", "Wheeling it in...", Outlined(40), TopStrip(56, 36));
  // The screen keeps the bar, as it is the part of this sign that changes while loading.
  screen.progressBarSprite = ProgressBar(sign, "Bar", Tint::Gold, Bottom({460, 44}, {0, 40}));
}

struct LoadNotice {
  std::string name, icon, title, text, button;
  // A member function of the screen, so one builder can serve notices whose buttons do different
  // things.
  void (AssembleCarScreen::*onPress)();
};

// The button text also names the button's object. The label returned is the body text, for callers
// whose wording is not known yet.
Label& AddLoadNotice(AssembleCarScreen& screen, VisualStyleSet& style, const LoadNotice& notice) {
  GameObject& state = AddCarlessState(screen, notice.name, style);
  AddWaysOut(state);
  GameObject& panel = Panel(state, "Panel", Surface::Framed, Center({640, 360}, {0, 30})).gameObject();
  Arrive(panel, Arrival::Pop);
  Picture(panel, "Icon", notice.icon, Top({130, 130}, {0, -40}));
  Text(panel, "Title", notice.title, Heading(42), TopStrip(56, 88));
  Sounding(TextButton(panel, notice.button, notice.button, Tint::Green, Bottom(buttonSize, {0, -8})))
      .onClick.Connect(screen, notice.onPress);
  return Text(panel, "Text", notice.text, Body(26), Fill(70, 96, 70, 150));
}

void AddLoadNotices(AssembleCarScreen& screen) {
  AddLoadNotice(screen, screen.retryLoadingStyle,
                {"LoadFailed", "ui/icons/cloud", "The tow truck is late!",
                 "This car could not be loaded. Check your connection and try again.", "Retry",
                 &AssembleCarScreen::ButtonCallback_OnRetry});
  // The body is left blank here and its label kept, so that the screen can supply the message. The
  // retry notice above has fixed wording, so its label is not kept.
  screen.newVersionRequiredMessage =
      AddLoadNotice(screen, screen.newVersionRequiredStyle,
                    {"NewVersion", "ui/icons/warning", "Time for an update", "", "Download",
                     &AssembleCarScreen::ButtonCallback_DownloadNewVersion});
}

void AddCarView(AssembleCarScreen& screen) {
  // Dragging and pinching share this one area. Unlike the buttons below, it is not entered in
  // widgetsToHide.
  GameObject& view = HitArea(screen.gameObject(), "View");
  screen.inputHandler = view.AddComponent<InputHandler>();
  view.AddComponent<PinchArea>();

  GameObject& buttons = Box(screen.gameObject(), "WorldButtons");
  // The buttons come from a pool, which lays each of them out with LayOutWorldButton.
  SetUpPool(screen.variationInteractionItemsPool, buttons, "WorldButton", LayOutWorldButton);
  screen.widgetsToHide.emplace_back(buttons);
  // The box is governed twice: the style shows it once the room is loaded, and widgetsToHide lets
  // it be put away with the rest.
  screen.roomLoadedStyle.Show(buttons);
}

// Reuses the common currency panel and dresses its star counter as cash. The lookups rely on
// children named "Stars" and "Coins", each with an "Icon" somewhere below, so renaming them in the
// panel breaks this code.
void AddCashAndCoins(AssembleCarScreen& screen, GameObject& bar) {
  screen.currencyPanel = AddCurrencyPanel(bar, homePlaces::currencies());
  const GameObject& panel = screen.currencyPanel->gameObject();
  GameObject& cash = *panel.Find("Stars");
  screen.coinRect = panel.Find("Coins")->FindDescendant("Icon");
  screen.starRect = cash.FindDescendant("Icon");
  screen.starRect->GetComponent<Image>()->SetSprite(Sprite::Find("ui/icons/cash"));
  // The tap area is laid over the cash counter alone; the coins keep whatever the panel gave them.
  Sounding(TapArea(cash, "Cash")).onClick.Connect(screen, &AssembleCarScreen::ButtonCallback_OnStarsPressed);
}

void AddCarTopBar(AssembleCarScreen& screen, GameObject& controls) {
  GameObject& bar = Box(controls, "Top");
  Arrive(bar, Arrival::FromTop);
  // The lambda holds the screen by reference, which works because the badge sits below the
  // screen's own object.
  AddLivesBadge(bar, homePlaces::lives(), [&screen] { screen.ButtonCallback_OnLivesClicked(); });
  AddCashAndCoins(screen, bar);
  Sounding(IconButton(bar, "Settings", "ui/glyphs/settings", Tint::Teal, homePlaces::settings()))
      .onClick.Connect(screen, &AssembleCarScreen::ButtonCallback_OnSettingsButtonPress);
}

// Makes one of the two faces of the tasks button. Both fill the same box and call the same
// callback, so a press does the same whichever is shown.
GameObject& AddTasksLook(AssembleCarScreen& screen, GameObject& tasks, std::string name, Tint tint) {
  Button& button = TextButton(tasks, std::move(name), "Repairs", tint, Fill());
  button.onClick.Connect(screen, &AssembleCarScreen::ButtonCallback_Tasks);
  // The caption gets a rectangle of its own in place of the default one, to leave room for the
  // icon at the left.
  Fill(96, 22, 24, 4).ApplyTo(CaptionOf(button).gameObject());
  Picture(FaceOf(button), "Icon", "ui/icons/tasks", Left({112, 112}, {-14, 8}));
  return button.gameObject();
}

// Both faces are built here and handed to TasksButton by field. Only the "Ready" one pulses and
// carries a badge.
TasksButton& AddTasksButton(AssembleCarScreen& screen, GameObject& bar) {
  GameObject& object = Box(bar, "Tasks", BottomLeft({290, 104}, {30, 16}));
  auto& tasks = object.AddComponent<TasksButton>();
  tasks.canNotBuyTransform = AddTasksLook(screen, object, "Plain", Tint::Teal);
  tasks.animationTransform = AddTasksLook(screen, object, "Ready", Tint::Gold);
  KeepMoving(*tasks.animationTransform, Idling::Pulse, 1.4f);
  Badge(*tasks.animationTransform, "Badge", "!", Tint::Coral, TopRight({44, 44}, {-8, -14}));
  tasks.arrowAnimationTransform =
      Picture(object, "Arrow", "ui/icons/arrow", Top({88, 88}, {0, -98})).gameObject();
  KeepMoving(*tasks.arrowAnimationTransform, Idling::Bob, 2);
  return tasks;
}

// Needs screen.tasksButton to be set already, because the badges are handed to it at the end.
void AddCarPlayButton(AssembleCarScreen& screen, GameObject& bar) {
  const PlayButtonParts play = AddPlayButton(bar);
  play.button.onClick.Connect(screen, &AssembleCarScreen::ButtonCallback_PlayButtonClick);
  screen.levelCountLabel = play.levelNumber;

  // Here the badges tell of the wallet, not of the stage.
  play.nightmareBadge.SetActive(false);
  // The badge for hard levels is reused for a different message, so it is renamed and its first
  // label rewritten.
  play.hardBadge.name = "Urging";
  play.hardBadge.GetComponentInChildren<Label>()->SetText("Earn cash!");
  // TasksButton holds both versions of the play button's badge, since which one fits depends on
  // the same wallet.
  screen.tasksButton->activePlayButtonVersion = play.hardBadge;
  screen.tasksButton->nonActivePlayButtonVersion = play.normalBadge;
}

void AddDeveloperButtons(AssembleCarScreen& screen, GameObject& controls) {
  // At 104 and 170 from the top, two buttons 60 high leave a gap of 6 between them.
  Sounding(TextButton(controls, "Explode", "Explode", Tint::Purple, TopRight({170, 60}, {18, 104})))
      .onClick.Connect(screen, [&screen] { NXUtil::SetActive(screen.slider, !screen.slider->isLive()); });
  Button& drive = TextButton(controls, "Drive", "Test drive", Tint::Purple, TopRight({170, 60}, {18, 170}));
  Navigating(drive, NavigationButton::ActionType::Push, "TestDriveScreen");
}

// Everything goes into one box, so a single entry in controlWidgets and one in widgetsToHide cover
// all of it. The three inner boxes are separate because each arrives from its own edge.
void AddCarControls(AssembleCarScreen& screen) {
  GameObject& controls = Box(screen.gameObject(), "Controls");
  screen.controlWidgets.emplace_back(controls);
  screen.widgetsToHide.emplace_back(controls);
  AddCarTopBar(screen, controls);

  GameObject& side = Box(controls, "Side");
  Arrive(side, Arrival::FromLeft);
  AddWaysOut(side);

  GameObject& bar = Box(controls, "Bottom");
  Arrive(bar, Arrival::FromBottom);
  // Must stand before AddCarPlayButton, which writes into the tasks button.
  screen.tasksButton = AddTasksButton(screen, bar);
  AddCarPlayButton(screen, bar);
  if (Platform::current().isDeveloperMode()) AddDeveloperButtons(screen, controls);
}

// Adds the tools and panels that are used while working on the car. Each builder returns its
// component, which the screen keeps, and the objects are then entered together in widgetsToHide.
void AddWorkWidgets(AssembleCarScreen& screen) {
  GameObject& layer = screen.gameObject();
  screen.slider = AddExplodeSlider(layer);
  screen.variationPanel = AddCarVariationPanel(layer);
  screen.confirmPurchase = AddCarConfirmPurchase(layer);
  screen.sprayTool = AddCarSprayTool(layer);
  screen.screwdriverTool = AddScrewdriverTool(layer);
  screen.tutorialHand = NXMatch3::AddTutorialHand(layer);
  // The list names its type because the fields differ in theirs, and a plain braced list would not
  // settle on the common base. A new work widget has to be added here too if it is to be hidden
  // with the others.
  for (const Component* widget : std::initializer_list<const Component*>{
           screen.slider, screen.variationPanel, screen.confirmPurchase, screen.sprayTool,
           screen.screwdriverTool, screen.tutorialHand}) {
    screen.widgetsToHide.emplace_back(widget->gameObject());
  }

  // A template and not a widget in use, so it is left out of widgetsToHide.
  screen.confettiParticle = layer.AddTemplate("Confetti", [](GameObject& confetti) {
    // The size is zero because only the position counts, a point at the top centre for the
    // particles to start from.
    Top({0, 0}, {0, -20}).ApplyTo(confetti);
    // The group puts the particles on the overlay sorting layer, so their drawing order does not
    // hang on their place among the screen's children.
    confetti.AddComponent<SortingGroup>(Sorting{overlaySortingLayer, 0});
    AddParticles(confetti, "confetti");
    confetti.AddComponent<DestroyParticleSystemAfterFinish>();
  });
}

}  // namespace

// The component has to be added first, since every later step fills its fields or connects to its
// callbacks. Controls come before work widgets, which is why the developer button looks the slider
// up late.
void LayOutAssembleCarScreen(GameObject& layer) {
  auto& screen = layer.AddComponent<AssembleCarScreen>();
  AddCarView(screen);
  AddCarControls(screen);
  AddWorkWidgets(screen);
  AddCarLoading(screen);
  AddLoadNotices(screen);
}

// The bars of a cinema screen.
void LayOutIntroScreen(GameObject& layer) {
  constexpr Color black = Color::Hex(0x140a0c);
  // The component gets the same colour as the two bars below, so whatever it draws with barColor
  // matches them.
  layer.AddComponent<IntroScreen>().barColor = black;
  Arrive(Picture(layer, "TopBar", "", TopStrip(130, -60), black).gameObject(), Arrival::FromTop);
  Arrive(Picture(layer, "BottomBar", "", BottomStrip(130, -60), black).gameObject(), Arrival::FromBottom);
}

}  // namespace rivetta
