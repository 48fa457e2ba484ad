/*
 * Puts the star back to its resting look, and then flies its image to a target, turning and
 * scaling it on the way. Show must run before DoMoveTo, which reaches the stars' counter through
 * the screen stored there. The shine and the sound wait until the flight is over.
 */
#include "meta/win/WinScreenStar.h"

#include "app/helpers/NXUtil.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "meta/currency/CurrencyPanel.h"
#include "meta/win/WinScreen.h"

namespace rivetta {

void WinScreenStar::Show(WinScreen& screen) {
  winScreen = screen;
  NXUtil::Show(this);
  image->SetAlpha(1);
  gameObject().SetLocalPosition(Vec3{0});
  gameObject().SetLocalScale(Vec3{1});
  gameObject().SetLocalRotation(noRotation);
}

Routine WinScreenStar::DoMoveTo(Handle<GameObject> target) {
  const WinScreen::Settings& settings = WinScreen::settings();
  GameObject& star = image->gameObject();
  const Vec3 start = star.localPosition();
  // The target is brought into the space of the star's parent, because the flight sets local
  // positions. Its depth is dropped.
  const Vec3 end{Vec2(star.parent()->InverseTransformPoint(target->position())), 0};
  for (float time = 0; time <= settings.starTravelDuration;) {
    time += frame::Seconds();
    const float t = Clamp01(time / settings.starTravelDuration);
    star.SetLocalPosition(Lerp(start, end, t));
    star.SetRotation(AngleAxis(settings.starRotationAngle * t, axis::forward));
    star.SetLocalScale(Vec3{Lerp(1, settings.starEndScale, t)});
    co_await nextFrame;
  }
  winScreen->currencyPanel().starsDisplay()->ShowShineParticle();
  NXSoundSystem::Play(SFXType::RecieveStar);
}

}  // namespace rivetta
