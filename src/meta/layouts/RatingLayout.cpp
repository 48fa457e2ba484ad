/*
 * Builds the rating screen: an arc of five stars over a line of text, popping in through one clip.
 * Beneath it lie two alternatives, a pair of answer buttons or a tap area over the whole layer,
 * and RatingScreen picks between them through its two styles.
 */
#include <cmath>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "meta/layouts/EconomyLayouts.h"
#include "meta/layouts/LayoutParts.h"
#include "meta/rating/RatingScreen.h"

namespace rivetta {

using namespace theme;

void LayOutRatingScreen(GameObject& layer) {
  auto& screen = layer.AddComponent<RatingScreen>();
  screen.minTimeBeforeClick = 0.35f;
  const DialogParts frame = DialogFrame(layer, "", {720, 400});

  GameObject& speech = Box(frame.panel, "Speech");
  AnimationClip pop{.name = "In", .length = 0.7f};
  // Tweens find their targets by name beneath the speech box, so "Text" and the star names must
  // match the objects made below.
  pop.Tween("Text", Channel::Scale, 0.5f, 1, Curve::BackOut(), 0, 0.3f);
  for (int i = 0; i < 5; ++i) {
    const auto side = static_cast<float>(i - 2);
    const std::string name = fmt::format("Star{}", i);
    // Size, height and tilt follow the distance from the middle star. The first star has side -2,
    // so it is 100 wide at {-224, 60} and turned by 18 degrees, while the middle one is 132 wide
    // at {0, 96} and upright.
    const Place place = Center(Vec2(132 - 16 * std::abs(side)), {112 * side, 96 - 9 * side * side});
    Picture(speech, name, "ui/icons/star", place).gameObject().SetLocalRotation(Euler(0, 0, -9 * side));
    // Stars start 0.08 s apart, from 0.04 s to 0.36 s, so the last ends at 0.66 s, within the 0.7
    // s clip.
    const float start = 0.2f + 0.08f * side;
    pop.Tween(name, Channel::Scale, 0, 1, Curve::BackOut(), start, start + 0.3f);
  }
  screen.mainlabel = Text(speech, "Text", "", Heading(48), Center({600, 80}, {0, -44}));
  // Copies the name before the clip is moved into the animator on the next line.
  screen.inState = pop.name;
  screen.mainAnimation = speech.AddComponent<Animator>().AddState(std::move(pop));

  Button& no = TextButton(frame.buttons, "No", "No", Tint::Coral, Center(buttonSize));
  Button& yes = TextButton(frame.buttons, "Yes", "Yes", Tint::Green, Center(buttonSize));
  Sounding(no, SFXType::CancelPress).onClick.Connect(screen, &RatingScreen::ButtonCallback_OnNo);
  Sounding(yes).onClick.Connect(screen, &RatingScreen::ButtonCallback_OnYes);
  screen.noLabel = CaptionOf(no);
  screen.yesLabel = CaptionOf(yes);

  Button& anywhere = TapArea(layer, "Continue");
  // A tap anywhere counts as Yes. The hint below waits for minTimeBeforeClick, so it does not
  // invite a tap too early.
  anywhere.onClick.Connect(screen, &RatingScreen::ButtonCallback_OnYes);
  AddParticles(Box(anywhere.gameObject(), "Burst", Center({0, 0}, {0, 90})), "ui/burst");
  AddTapHint(anywhere.gameObject(), "Tap to continue", screen.minTimeBeforeClick);

  screen.widgetsToHide = {frame.buttons, anywhere.gameObject()};
  screen.buttonStyle.Show(frame.buttons);
  screen.clickToContinueStyle.Show(anywhere);
}

}  // namespace rivetta
