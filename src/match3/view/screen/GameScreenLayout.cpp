/*
 * Builds the object tree of the level screen in code and fills GameScreen::Parts with handles to
 * it. LayOutGameScreen adds the screen component first, since the helpers write into its parts or
 * connect buttons to it. The ground, shadows and HUD get sorting groups of their own, which lets
 * the boards draw between them. Overlays such as the masks, banners, menu and powerup placement
 * follow, and the loading and loaded styles are set up last, when the objects they show exist.
 */
#include "match3/view/screen/GameScreenLayout.h"

#include "app/input/InputHandler.h"
#include "app/theme/Layers.h"
#include "app/theme/Theme.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/AlphaGroup.h"
#include "match3/game/boosters/PowerupPlacementHandler.h"
#include "match3/view/banners/BannersLayout.h"
#include "match3/view/banners/GameTapToContinueContainer.h"
#include "match3/view/banners/MovesContainer.h"
#include "match3/view/banners/RankedBoostersStartAnimation.h"
#include "match3/view/banners/WellDoneContainer.h"
#include "match3/view/hud/GoalsPanel.h"
#include "match3/view/hud/HudLayout.h"
#include "match3/view/hud/PowerupsPanel.h"
#include "match3/view/screen/GameScreen.h"
#include "match3/view/screen/GameScreenMenu.h"
#include "match3/view/screen/TutorialHandController.h"
#include "match3/view/screen/UIBoardShadow.h"
#include "match3/view/templates/BoardSorting.h"
#include "meta/currency/CurrencyItemAnimation.h"

namespace rivetta::NXMatch3 {

namespace {

using namespace theme;

// Shared by the play area and the board shadow, so a change here resizes both.
constexpr Vec2 playAreaSize{784, 684};

// The boards are drawn in between the screen's parts, so those that lie under or just over them sort apart
// from the screen.
GameObject& SortedBox(GameObject& parent, std::string name, Sorting sorting) {
  GameObject& box = Box(parent, std::move(name));
  box.AddComponent<SortingGroup>(sorting);
  return box;
}

void LayOutBoardShadow(GameObject& object) {
  // 120 units wider than the play area, 904 in all, so the soft edge reaches out beyond the board.
  Bottom({playAreaSize.x + 120, 150}, {0, -56}).ApplyTo(object);
  auto& shadow = object.AddComponent<UIBoardShadow>();
  shadow.normalColor = Color::Hex(0x10240c, 0.6f);
  shadow.shadowImage = Picture(object, "Image", "ui/glow", Fill(), shadow.normalColor);
  // The glow has to stretch over a box six times as wide as it is high.
  shadow.shadowImage->preserveAspect = false;
}

void AddGround(GameObject& layer, GameScreen::Parts& parts) {
  GameObject& ground = SortedBox(layer, "Ground", sorting::backdrop);
  parts.backgroundImage = Backdrop(ground, "board/backdrop");
  parts.background = parts.backgroundImage->gameObject();
  parts.inputHandler = HitArea(ground, "Touches").AddComponent<InputHandler>();
  parts.gamePlayAreaContainer = Box(ground, "PlayArea", Center(playAreaSize));

  GameObject& shadows = SortedBox(layer, "Shadows", sorting::boardShadow);
  parts.shadowPool.parent = shadows;
  // GameScreen::AddBoard asks the pool for a UIBoardShadow, so the template must carry that
  // component.
  parts.shadowPool.templateObject = shadows.AddTemplate("Shadow", LayOutBoardShadow);
  // The shadows are hidden along with the HUD on the win screen. The ground is left out of this
  // list, so the backdrop stays.
  parts.visibleObjects.emplace_back(shadows);
}

// Darkens everything but the cells that the board has cut out.
GameObject& AddMask(GameObject& parent) {
  Image& mask = Dimmer(parent);
  // The mask is just a picture: touches have to pass through it to the input handler that takes
  // them.
  mask.raycastTarget = false;
  mask.SetSorting(sorting::mask);
  mask.SetSharedMaterial(Material::Stencil(StencilMode::NotEqual));
  return mask.gameObject();
}

PowerupPlacementHandler& AddPowerupPlacement(GameObject& layer) {
  GameObject& root = HitArea(layer, "PowerupPlacement");
  // Starts hidden, and GameScreen::HideAll hides it again around each start.
  root.SetActive(false);
  auto& placement = root.AddComponent<PowerupPlacementHandler>();
  // Placement gets an input handler of its own, apart from the one on the ground that serves
  // normal play.
  placement.inputHandler = root.AddComponent<InputHandler>();
  AddMask(root);

  Image& card = Panel(root, "Card", Surface::Framed, Right({224, 400}, {12, 0}));
  card.borderScale = 0.6f;
  Arrive(card.gameObject(), Arrival::FromRight);
  GameObject& picture = Box(card.gameObject(), "Picture", Top({176, 176}, {0, 20}));
  Sunburst(picture, Fill());
  for (PowerupType type : allPowerupTypes) {
    GameObject& icon = AddPowerupIcon(picture, type, Center({124, 124})).gameObject();
    KeepMoving(icon, Idling::Sway, 2);
    // The icons of all types lie on the same spot and would overlap, so each is listed for hiding
    // and also paired with its type for showing.
    placement.widgetsToHide.emplace_back(icon);
    placement.powerups.push_back({type, icon});
  }
  placement.descriptionLabel = Text(card.gameObject(), "Description", "", Body(22), Fill(26, 84, 26, 190));
  Text(card.gameObject(), "Cancel", "Tap here to cancel", Body(17, palette::softInk),
       Bottom({172, 44}, {0, 32}));
  return placement;
}

CurrencyItemAnimation& AddMenuAnimation(GameObject& target, Curve scale, Curve alpha) {
  auto& animation = target.AddComponent<CurrencyItemAnimation>();
  animation.targetTransform = target;
  // The in and out animations of a target sit on the same object. The second call finds the
  // AlphaGroup of the first, so both fade one group.
  animation.canvasGroup = target.GetOrAddComponent<AlphaGroup>();
  animation.scaleCurve = std::move(scale);
  animation.alphaCurve = std::move(alpha);
  animation.duration = 0.18f;
  return animation;
}

GameObject& AddMenu(GameObject& layer, GameScreen& screen) {
  GameObject& root = Box(layer, "Menu");
  auto& menu = root.AddComponent<GameScreenMenu>();
  const auto toggle = &GameScreenMenu::ButtonCallback_OnMenuButtonClicked;
  // Falls in a straight line from 1 to 0: halfway through the 0.18 seconds, the value is 0.5.
  const Curve falling = Curve::Lines({{0, 1}, {1, 0}});

  GameObject& shade = Picture(root, "Shade", "", Fill(), palette::dusk.WithAlpha(0.45f)).gameObject();
  // The scale stays at 1, so the shade fades without growing or shrinking.
  menu.backgroundInAnimation = AddMenuAnimation(shade, Curve::Constant(1), Curve::Linear());
  menu.backgroundOutAnimation = AddMenuAnimation(shade, Curve::Constant(1), falling);
  Button& outside = TapArea(root, "Outside");
  // Shares the toggle's callback. The menu shows this area while it is open, so a tap beside the
  // buttons closes it.
  outside.onClick.Connect(menu, toggle);
  menu.backgroundButton = outside.gameObject();

  Button& exit = TextButton(root, "Exit", "Exit", Tint::Coral, BottomRight({176, 76}, {22, 112}));
  menu.exitButtonInAnimation = AddMenuAnimation(exit.gameObject(), Curve::BackOut(), Curve::EaseOut());
  menu.exitButtonOutAnimation = AddMenuAnimation(exit.gameObject(), falling, falling);
  exit.onClick.Connect(screen, [&screen, &menu] {
    // Closing sets the state at once while the button is still fading out. This check drops a tap
    // in that time, which would otherwise open the menu again and ask to exit twice.
    if (menu.state() == GameScreenMenu::State::Closed) return;
    // Closes the menu first, so it isn't left open behind the exit dialog or after the player
    // decides to stay.
    menu.ButtonCallback_OnMenuButtonClicked();
    screen.ButtonCallback_OnExitButtonPressed();
  });

  Button& button =
      IconButton(root, "Toggle", "ui/glyphs/menu", Tint::Teal, BottomRight(iconButtonSize, {68, 20}));
  button.onClick.Connect(menu, toggle);
  Arrive(button.gameObject(), Arrival::FromBottom, 0.1f);
  return root;
}

GameObject& AddConfetti(GameObject& layer) {
  GameObject& confetti = layer.AddChild("Confetti");
  confetti.SetActive(false);
  // Half the height is the top edge, as measured from the centre; the extra 30 hides the source. A
  // height of 1000 gives y 530.
  confetti.SetLocalPosition(axis::up * (screen::size.y / 2 + 30));
  confetti.AddComponent<SortingGroup>(Sorting{overlaySortingLayer, 0});
  AddParticles(confetti, "confetti");
  return confetti;
}

}  // namespace

void LayOutGameScreen(GameObject& layer) {
  auto& screen = layer.AddComponent<GameScreen>();
  GameScreen::Parts& parts = screen.parts;
  parts.gameSceneName = boardSceneName;
  AddGround(layer, parts);

  GameObject& hud = SortedBox(layer, "Hud", sorting::hud);
  parts.goalsPanel = AddGoalsPanel(hud);
  // The sign hangs on the goals panel, so that panel has to be built first.
  parts.levelLabel = AddLevelSign(parts.goalsPanel->gameObject());
  parts.powerupsPanel = AddPowerupsPanel(hud);
  parts.visibleObjects.emplace_back(hud);

  parts.tutorialMask = AddMask(Box(layer, "TutorialMask"));
  parts.tutorialHand = AddTutorialHand(layer);
  parts.movesContainer = AddMovesBanner(layer);
  parts.shuffleContainer = AddShuffleBanner(layer);
  parts.rankedBoostersStartAnimation = AddRankedBoostersBanner(layer);
  // This is the root of the whole menu, so hiding exitButton takes away the toggle, the shade and
  // the Exit button together.
  parts.exitButton = AddMenu(layer, screen);
  parts.powerupPlacement = AddPowerupPlacement(layer);
  parts.wellDoneContainer = AddWellDoneBanner(layer);
  parts.tapToContinueContainer = AddTapToContinue(layer);
  parts.conffettiParticle = AddConfetti(layer);

  GameObject& loading = Text(layer, "Loading", "Loading...", Outlined(48), Center({400, 80})).gameObject();
  Arrive(loading, Arrival::Fade, 0.3f);
  // The styles bring back the loading text and the HUD. The menu is in neither style;
  // GameScreen::StartGame shows it.
  parts.hideAll = {hud, parts.exitButton, loading};
  parts.loadingStyle.Show(loading);
  parts.loadedStyle.Show(hud);
}

}  // namespace rivetta::NXMatch3
