/*
 * Builds the banners of a level in code: a hidden root with an AlphaGroup and the banner's
 * component, then its pictures and labels, and the clips and fields that the component relies on
 * when it is shown. Clips address children by name, such as "Ribbon" or "Crest/Star0", so renaming
 * a child means changing its clips too. The state names of the sweeping ribbons must likewise
 * match those that SweepingBanner plays.
 */
#include "match3/view/banners/BannersLayout.h"

#include <fmt/core.h>

#include <utility>

#include "app/theme/Theme.h"
#include "engine/animation/Animator.h"
#include "engine/ui/AlphaGroup.h"
#include "match3/view/banners/GameTapToContinueContainer.h"
#include "match3/view/banners/MovesContainer.h"
#include "match3/view/banners/RankedBoostersStartAnimation.h"
#include "match3/view/banners/WellDoneContainer.h"
#include "meta/pregame/RankedBoostersContainer.h"
#include "meta/pregame/RankedBoostersLayout.h"

namespace rivetta::NXMatch3 {

namespace {

using namespace theme;

constexpr float sweepDistance = 640;

// The root is switched off before the component is added, so the banner stays unseen until its own
// code activates it.
template <class Banner>
Banner& AddHidden(GameObject& parent, std::string name) {
  GameObject& root = Box(parent, std::move(name));
  root.SetActive(false);
  root.AddComponent<AlphaGroup>();
  return root.AddComponent<Banner>();
}

// A ribbon that sweeps in from the left and out to the right.
Label& AddSweepingRibbon(SweepingBanner& banner, std::string text, Tint tint) {
  Label& label = Ribbon(banner.gameObject(), "Ribbon", std::move(text), tint, Center({560, 150}));

  AnimationClip initial{.name = "InitialState"};
  initial.Animate("", Channel::Alpha, Curve::Constant(0));
  // The ribbon slides from -640 to 0 in 0.35 s, but the fade-in is over after 0.12 s, so the rest
  // of the slide is seen at full strength.
  AnimationClip in{.name = "InAnimation", .length = 0.35f};
  in.Tween("Ribbon", Channel::PositionX, -sweepDistance, 0, Curve::BackOut())
      .Tween("", Channel::Alpha, 0, 1, Curve::Linear(), 0, 0.12f);
  // The fade waits for the second half of the clip, from 0.15 s to the end at 0.3 s.
  AnimationClip out{.name = "OutAnimation", .length = 0.3f};
  out.Tween("Ribbon", Channel::PositionX, 0, sweepDistance, Curve::BackIn())
      .Tween("", Channel::Alpha, 1, 0, Curve::EaseIn(), 0.15f, out.length);

  banner.animator = banner.gameObject().AddComponent<Animator>();
  banner.animator->AddState(std::move(initial)).AddState(std::move(in)).AddState(std::move(out));
  return label;
}

}  // namespace

MovesContainer& AddMovesBanner(GameObject& parent) {
  auto& banner = AddHidden<MovesContainer>(parent, "MovesBanner");
  banner.label = AddSweepingRibbon(banner, "", Tint::Coral);
  banner.showTime = 0.6f;
  return banner;
}

ShuffleContainer& AddShuffleBanner(GameObject& parent) {
  auto& banner = AddHidden<ShuffleContainer>(parent, "ShuffleBanner");
  AddSweepingRibbon(banner, "Shuffling!", Tint::Purple);
  return banner;
}

WellDoneContainer& AddWellDoneBanner(GameObject& parent) {
  auto& banner = AddHidden<WellDoneContainer>(parent, "WellDone");
  GameObject& root = banner.gameObject();
  Picture(root, "Shade", "", Fill(), palette::dusk.WithAlpha(0.4f));
  GameObject& crest = Box(root, "Crest", Center({760, 400}));
  Sunburst(crest, Center({680, 680}, {0, 40}));

  AnimationClip in{.name = "In", .length = 0.8f};
  in.Tween("", Channel::Alpha, 0, 1, Curve::Linear(), 0, 0.15f)
      .Tween("Crest", Channel::Scale, 0.3f, 1, Curve::BackOut(), 0, 0.4f);
  // The outer stars come first and the middle one last: Star0 starts at 0.15 s, Star2 at 0.28 s
  // and Star1 at 0.41 s. The last ends at 0.71 s, within the clip's 0.8 s; longer delays need a
  // longer clip.
  for (float delay = 0.15f; int side : {-1, 1, 0}) {
    const std::string name = fmt::format("Star{}", side + 1);
    const float offset = static_cast<float>(side);
    const Place place = side == 0 ? Center({190, 190}, {0, 112}) : Center({140, 140}, {150 * offset, 76});
    // The outer stars tilt 16 degrees in opposite directions, and the middle one stays upright.
    Picture(crest, name, "ui/icons/star", place).gameObject().SetLocalRotation(Euler(0, 0, -16 * offset));
    in.Tween("Crest/" + name, Channel::Scale, 0, 1, Curve::BackOut(), delay, delay + 0.3f);
    delay += 0.13f;
  }
  Ribbon(crest, "Ribbon", "Well done!", Tint::Coral, Center({720, 190}, {0, -64})).SetStyle(Headline(88));

  AnimationClip out{.name = "Out", .length = 0.25f};
  out.Tween("", Channel::Alpha, 1, 0, Curve::EaseIn())
      .Tween("Crest", Channel::Scale, 1, 1.3f, Curve::EaseIn());

  // Copied before the clips are moved into the animator, after which their names can no longer be
  // relied on.
  banner.inStateName = in.name;
  banner.outStateName = out.name;
  banner.centerDuration = 0.7f;
  banner.animator = root.AddComponent<Animator>();
  banner.animator->AddState(std::move(in)).AddState(std::move(out));
  return banner;
}

GameTapToContinueContainer& AddTapToContinue(GameObject& parent) {
  auto& overlay = AddHidden<GameTapToContinueContainer>(parent, "TapToContinue");
  TapArea(overlay.gameObject(), "Area")
      .onClick.Connect(overlay, &GameTapToContinueContainer::ButtonCallback_OnTap);
  GameObject& corner = Box(overlay.gameObject(), "Prompt", BottomRight({216, 64}, {16, 28}));
  // The arrival is given to the corner box and the pulse to the pill inside it, so the two
  // animations do not compete for one object.
  Arrive(corner, Arrival::FromBottom);
  GameObject& pill = Picture(corner, "Pill", "ui/pill", Fill()).gameObject();
  KeepMoving(pill, Idling::Pulse);
  Text(pill, "Label", "Tap to continue", Heading(26), Fill(20, 4, 20, 0));
  return overlay;
}

RankedBoostersStartAnimation& AddRankedBoostersBanner(GameObject& parent) {
  auto& banner = AddHidden<RankedBoostersStartAnimation>(parent, "RankedBoosters");
  GameObject& spot = Box(banner.gameObject(), "Spot", Center(rankedBoostersSize));
  spot.SetLocalScale(Vec3(1.7f));
  Arrive(spot, Arrival::Pop);
  // Keeps the row from catching taps. The group is used unchecked, so the spot must have one by
  // this point.
  spot.GetComponent<AlphaGroup>()->blocksRaycasts = false;
  Sunburst(spot, Center({380, 380}));
  banner.boosters = AddRankedBoostersRow(spot, Center(rankedBoostersSize));
  // Set before the clip is made, which takes its length from it. The fade runs from boosterDelay,
  // 1 s, to 1.2 s, so timeToLive has to stay above boosterDelay.
  banner.timeToLive = 1.2f;

  AnimationClip fade{.name = "Fade", .length = banner.timeToLive};
  fade.Tween("", Channel::Alpha, 1, 0, Curve::Linear(), banner.boosterDelay, fade.length);
  banner.gameObject().AddComponent<ClipPlayer>(std::move(fade));
  return banner;
}

}  // namespace rivetta::NXMatch3
