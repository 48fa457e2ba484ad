/*
 * Flies a star from the counter to a room object's icon handle and bursts it there. Show stores
 * its arguments, activates the object and starts a coroutine, which Update then steps once a
 * frame. The coroutine first sets off the object's own scale animation, then moves the star, then
 * enlarges and fades it under a white overlay, and finally hides everything and calls onEnd.
 */
#include "rooms/widgets/StarConsumeAnimation.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "engine/core/Frame.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "match3/model/settings/Match3Settings.h"
#include "rooms/scene/VisualObjectBehaviour.h"
#include "rooms/scene/VisualObjectVariation.h"
#include "rooms/screen/DecorateRoomScreen.h"
#include "rooms/widgets/DecorateRoomSceneVisualItem.h"

namespace rivetta {

void StarConsumeAnimationStar::Pose(float scale, float alpha) {
  gameObject().SetLocalScale(Vec3(scale));
  mainGroup->SetAlpha(alpha);
}

const StarConsumeAnimation::Settings& StarConsumeAnimation::settings() {
  return NXMatch3::Match3Settings::instance().Get<Settings>("starConsumeSettings");
}

void StarConsumeAnimation::Show(const DecorateRoomScreen& screen,
                                const DecorateRoomSceneVisualItem& visualItem, Action onEnd) {
  // The routine reads these in its first step, so they are stored before it starts. A Show during
  // a flight replaces both routine and callback, and the earlier onEnd is then not called.
  initParams = {screen, visualItem, std::move(onEnd)};
  NXUtil::Show(this);
  animationEnumerator = DoAnimation();
  animationEnumerator.Step();
}

Routine StarConsumeAnimation::DoAnimation() {
  const Settings& tuning = settings();
  NXUtil::Hide(star->whiteOutImage);
  star->mainGroup->SetAlpha(1);
  const VisualObjectBehaviour& object = *initParams.visualItem->visualObjectBehaviour;
  if (VisualObjectVariation* variation = object.activeVariation()) {
    variation->ScaleAnimation(tuning.animationDelayDuration, !object.hasDefaultVariation());
  }
  // Both ends are measured once, in this object's local space, so the path stays fixed if the view
  // moves during the flight.
  const Vec2 start = gameObject().InverseTransformPoint(originStarTransform->position());
  const Vec2 end = gameObject().InverseTransformPoint(
      initParams.screen->TransformPSDToWorldPoint(initParams.visualItem->iconHandlePosition()));

  // Time advances before the pose is set, so the last pass lies past the duration: 0.5 seconds at
  // 0.2 a frame runs at 0.2, 0.4 and 0.6.
  for (float time = 0; time <= tuning.moveDuration;) {
    time += frame::Seconds();
    const float t = tuning.moveCurve.Evaluate(InverseLerp(0, tuning.moveDuration, time));
    star->gameObject().SetLocalPosition({LerpUnclamped(start, end, t), 0});
    star->Pose(LerpUnclamped(tuning.moveStartScale, tuning.moveEndScale, t), Lerp(1, tuning.moveEndAlpha, t));
    co_await nextFrame;
  }

  // Settles on the exact end values, since the curve need not finish at 1, and the burst takes its
  // starting scale and alpha from here.
  star->gameObject().SetLocalPosition({end, 0});
  star->Pose(tuning.moveEndScale, tuning.moveEndAlpha);
  const float scaleAtEnd = tuning.moveEndScale, alphaAtEnd = star->mainGroup->alpha();
  // Cleared before it is shown, or the alpha left by an earlier burst would flash up.
  star->whiteOutImage->SetAlpha(0);
  NXUtil::Show(star->whiteOutImage);
  for (float time = 0; time <= tuning.scaleDuration;) {
    time += frame::Seconds();
    const float t = tuning.scaleCurve.Evaluate(InverseLerp(0, tuning.scaleDuration, time));
    star->Pose(LerpUnclamped(scaleAtEnd, tuning.endScale, t), Lerp(alphaAtEnd, 0, t));
    star->whiteOutImage->SetAlpha(Lerp(0, tuning.whiteoutAlphaEnd, t));
    co_await nextFrame;
  }

  NXUtil::Hide(this);
  Call(initParams.onEnd);
}

}  // namespace rivetta
