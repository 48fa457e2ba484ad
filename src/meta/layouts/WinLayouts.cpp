/*
 * Builds two celebrations: the screen after a won level and the well-done banner. On the win
 * screen a single clip on the stage brings in the rays, title, star and coins. What should
 * disappear afterwards is sorted as it is made, into things that fade and things that are hidden
 * at once, so that the star and the flying coins can outlast the scenery. A tap area over the
 * layer passes the tap to WinScreen.
 */
#include <cmath>
#include <memory>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/AlphaGroup.h"
#include "match3/view/banners/BannersLayout.h"
#include "match3/view/banners/WellDoneContainer.h"
#include "meta/currency/CurrencyPanel.h"
#include "meta/layouts/EconomyLayouts.h"
#include "meta/layouts/HomeWidgets.h"
#include "meta/layouts/LayoutParts.h"
#include "meta/rewards/WellDoneScreen.h"
#include "meta/win/WinScreen.h"
#include "meta/win/WinScreenCoins.h"
#include "meta/win/WinScreenStar.h"

namespace rivetta {

using namespace theme;

namespace {

// Over before the first tap can come.
AnimationClip WinClip() {
  // Targets are paths beneath the stage, so renaming Scenery, Prize or Coins there breaks the
  // clip. The last tween ends at 0.9 s. The star grows while it turns from 200 degrees to upright.
  AnimationClip clip{.name = "In", .length = 1};
  clip.Tween("Scenery/Sunburst", Channel::Scale, 0, 1, Curve::EaseOut(), 0.2f, 0.7f)
      .Tween("Scenery/Title", Channel::Scale, 0, 1, Curve::BackOut(), 0.1f, 0.45f)
      .Tween("Prize", Channel::Scale, 0, 1, Curve::BackOut(), 0.25f, 0.7f)
      .Tween("Prize", Channel::EulerZ, 200, 0, Curve::EaseOut(), 0.25f, 0.75f)
      .Tween("Coins", Channel::Scale, 0, 1, Curve::BackOut(), 0.55f, 0.9f);
  return clip;
}

AlphaGroup& FadingBox(WinScreen& screen, GameObject& parent, std::string name) {
  // Makes a box with an AlphaGroup and enters it in thingsTofadeAtEnd, so anything put inside
  // fades at the end without further wiring.
  return *screen.thingsTofadeAtEnd.emplace_back(Box(parent, std::move(name)).AddComponent<AlphaGroup>());
}

void AddStandInCounters(WinScreen& screen, GameObject& stage) {
  screen.standInGroup = Box(stage, "StandIn").AddComponent<AlphaGroup>();
  // Lets touches through, so the counters do not take the tap meant for the whole screen.
  screen.standInGroup->blocksRaycasts = false;
  screen.standInPanel = AddCurrencyPanel(screen.standInGroup->gameObject(), Center(currencyPanelSize));
}

void AddWonStar(WinScreen& screen, GameObject& stage) {
  GameObject& prize = Box(stage, "Prize", Center({300, 300}, {0, 30}));
  Image& image = Picture(prize, "Star", "ui/prizes/star", Fill());
  // The star component sits on the picture, while the clip moves the Prize box around it, so the
  // entrance and the star's later motion use separate transforms.
  screen.star = image.gameObject().AddComponent<WinScreenStar>();
  screen.star->image = image;

  GameObject& extras = Box(prize, "Extras");
  AddParticles(extras.AddChild("Twinkle"), "ui/twinkle");
  screen.getsStarsLabel = Text(extras, "Count", "", Outlined(96, Tint::Gold), Center({160, 120}, {0, -12}));
  screen.thingsToHideAtEnd.emplace_back(extras);
}

void AddWonCoins(WinScreen& screen, GameObject& stage) {
  // Only the purse is a fading box. The flying coins hang beside it, so they stay visible while it
  // fades.
  GameObject& object = Box(stage, "Coins", Center({250, 84}, {8, -190}));
  screen.coins = object.AddComponent<WinScreenCoins>();
  GameObject& purse = FadingBox(screen, object, "Purse").gameObject();
  screen.coins->coinsLabel = Counter(purse, "Pill", "ui/icons/coin", Fill());
  // Relies on the name that Counter gives its icon. If that or "Pill" changes, this lookup no
  // longer finds the image.
  screen.coins->coinImage = purse.Find("Pill/Icon");
  // The coins all fly along one line; each is drawn a little off it, so that they look like a shower.
  SetUpPool(screen.coins->coinsPool, Box(object, "Flying", Left({0, 0}, {32, 0})), "Coin",
            [made = std::make_shared<float>()](GameObject& coin) {
              // Offsets the picture within the coin, leaving the coin's own position free for the
              // flight. The count is shared between copies of this callback, so each new coin gets
              // another offset: the first {0, 0}, the second about {23, -23}, and none more than
              // 34 on either axis.
              const Vec2 scatter = 34.0f * Vec2(std::sin(2.4f * *made), std::sin(3.9f * *made));
              ++*made;
              Picture(coin, "Picture", "ui/icons/coin", Center({68, 68}, scatter));
            });
}

}  // namespace

void LayOutWinScreen(GameObject& layer) {
  auto& screen = layer.AddComponent<WinScreen>();
  GameObject& stage = Box(layer, "Stage");
  GameObject& scenery = FadingBox(screen, stage, "Scenery").gameObject();
  Dimmer(scenery);
  Sunburst(scenery, Center({760, 760}, {0, 24}));
  Ribbon(scenery, "Title", "Level complete!", Tint::Coral, Top({720, 140}, {0, 34})).SetStyle(Headline(66));
  AddStandInCounters(screen, stage);
  AddWonStar(screen, stage);
  AddWonCoins(screen, stage);
  screen.normalAnimationContainer = stage;
  // The animator belongs on the stage, because the clip's paths start there.
  screen.normalAnimator = stage.AddComponent<Animator>().AddState(WinClip());

  Button& tap = TapArea(layer, "Tap");
  tap.onClick.Connect(screen, &WinScreen::ButtonCallback_OnTap);
  screen.tapContainer = tap.gameObject();
  // The hint lies outside the stage, so it needs a fading box of its own to vanish with the
  // scenery.
  AddTapHint(FadingBox(screen, tap.gameObject(), "Fading").gameObject(), "Tap to collect");
}

void LayOutWellDoneScreen(GameObject& layer) {
  auto& screen = layer.AddComponent<WellDoneScreen>();
  // Catches touches across the layer, so that nothing beneath can be pressed during the banner.
  HitArea(layer, "Blocker");
  screen.container = NXMatch3::AddWellDoneBanner(layer);
  GameObject& banner = screen.container->gameObject();
  screen.container->centerDuration = 1.6f;
  screen.mainTextLabel =
      Text(banner, "MainText", "", Outlined(64, Tint::Cream), Center({800, 84}, {0, -214}));
  // Comes in 0.35 s late, well within the 1.6 s that the banner is given at the centre.
  Arrive(screen.mainTextLabel->gameObject(), Arrival::FromBottom, 0.35f);
  AddParticles(Box(banner, "Confetti", Top({0, 0})), "confetti");
}

}  // namespace rivetta
