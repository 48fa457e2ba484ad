/*
 * Plays the tutorial hand's gesture as a coroutine that is stepped once from Show and then from
 * each Update. A round puts the hand at its start, scales it in, clears the trail, moves the hand
 * if the two points differ, and waits at the destination. The routines share initArguments and
 * read it by reference while they run, so it has to be filled before they are made.
 */
#include "match3/view/screen/TutorialHandController.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "engine/core/Frame.h"
#include "engine/particles/Trail.h"
#include "engine/ui/AlphaGroup.h"
#include "match3/model/settings/Match3Settings.h"

namespace rivetta::NXMatch3 {

namespace {

constexpr float shortestMove = 1e-5f;

}  // namespace

const TutorialHandController::Settings& TutorialHandController::tutorialHandSettings() {
  return Match3Settings::instance().Get<Settings>("tutorialHandSettings");
}

const TutorialHandController::Settings& TutorialHandController::tutorialSwipeSettings() {
  return Match3Settings::instance().Get<Settings>("tutorialSwipeSettings");
}

const TutorialHandController::Settings& TutorialHandController::tutorialTouchSettings() {
  return Match3Settings::instance().Get<Settings>("tutorialTouchSettings");
}

// The arguments go in first because DoAnimation reads them. The step taken here puts the hand in
// place at once, without waiting for the next Update.
void TutorialHandController::Show(InitArguments arguments) {
  gameObject().SetActive(true);
  initArguments = std::move(arguments);
  animation = DoAnimation();
  animation.Step();
}

void TutorialHandController::Hide() {
  animation = {};
  gameObject().SetActive(false);
}

Routine TutorialHandController::DoAnimation() {
  const Settings& settings = initArguments.settings;
  const bool moves =
      glm::distance(initArguments.startLocalPosition, initArguments.endLocalPosition) > shortestMove;
  // Tells whether a round is sure to spend a frame. A tap with no scale-in and no wait might not,
  // and when repeated it would spin here forever without the extra nextFrame below.
  const bool takesTime = moves || settings.scaleInDuration > 0 || settings.waitOnDestination > 0;
  do {
    NXUtil::Hide(widgetsToHide);
    handContainer->SetLocalPosition(initArguments.startLocalPosition);
    NXUtil::Show(handContainer);
    if (settings.scaleInDuration > 0) {
      Routine scaleIn = DoScaleIn();
      co_await scaleIn;
    }
    // Cleared after the hand has jumped back to its start, or the trail would draw a streak from
    // the last round's end.
    if (trail) trail->Clear();
    NXUtil::Show(trail);
    if (moves) {
      Routine move = DoMove();
      co_await move;
    }
    Routine wait = WaitSeconds(settings.waitOnDestination);
    co_await wait;
    if (initArguments.repeat && !takesTime) co_await nextFrame;
  } while (initArguments.repeat);
  Hide();
}

Routine TutorialHandController::DoScaleIn() {
  const Settings& settings = initArguments.settings;
  // The last pass runs past the duration: with 0.5 s and frames of 0.2 s the passes are at 0.2,
  // 0.4 and 0.6.
  for (float time = 0; time <= settings.scaleInDuration;) {
    time += frame::Seconds();
    const float t = InverseLerp(0, settings.scaleInDuration, time);
    // Unclamped, so that the curve may overshoot the final scale. The alpha follows plain time,
    // not the curve.
    const float scale =
        LerpUnclamped(settings.scaleHandFrom, settings.scaleHandTo, settings.scaleInCurve.Evaluate(t));
    handContainer->SetLocalScale(Vec3(scale));
    NXUtil::SetAlpha(handAlpha, Lerp(settings.alphaHandFrom, settings.alphaHandTo, t));
    co_await nextFrame;
  }
  // Part of the scale-in: when scaleInDuration is 0, DoAnimation skips this routine and the delay
  // with it.
  Routine wait = WaitSeconds(settings.delayAfterScale);
  co_await wait;
}

Routine TutorialHandController::DoMove() {
  const auto& [start, end, repeat, settings] = initArguments;
  for (float time = 0; time <= settings.moveDuration;) {
    time += frame::Seconds();
    const float t = InverseLerp(0, settings.moveDuration, time);
    handContainer->SetLocalPosition(LerpUnclamped(start, end, settings.moveCurve.Evaluate(t)));
    NXUtil::SetAlpha(handAlpha, Lerp(settings.fromAlphaMove, settings.toAlphaMove, t));
    co_await nextFrame;
  }
}

}  // namespace rivetta::NXMatch3
