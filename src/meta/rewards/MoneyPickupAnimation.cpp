/*
 * Lays out a group for each kind of reward and moves the groups through two routines, arrival and
 * flight. Both live in `animationEnumerator`, so starting the flight ends the arrival. Poses are
 * computed from the time elapsed since a routine began, with later groups lagging behind earlier
 * ones. When the last group has landed, the component hides itself and then calls `onComplete`.
 */
#include "meta/rewards/MoneyPickupAnimation.h"

#include <fmt/core.h>

#include <utility>

#include "app/helpers/NXUtil.h"
#include "engine/core/Frame.h"
#include "engine/data/Records.h"
#include "engine/scene/GameObject.h"
#include "match3/model/settings/Match3Settings.h"
#include "meta/rewards/MoneyPickupAnimationMoney.h"

namespace rivetta {

void ReadValue(const Json& json, MoneyPickupAnimation::Settings& settings, const ReadContext& at) {
  // The explicit template argument selects the general record reader; a plain call would choose
  // this overload again and never end.
  ReadValue<MoneyPickupAnimation::Settings>(json, settings, at);
  if (settings.numberOfStars < 0) {
    at.Member("numberOfStars")
        .Fail(fmt::format("a first win cannot pay stars below zero, as {} is", settings.numberOfStars));
  }
}

const MoneyPickupAnimation::Settings& MoneyPickupAnimation::settings() {
  return NXMatch3::Match3Settings::instance().Get<Settings>("moneyPickupAnimationSettings");
}

// Starts afresh each time, so both flags and the pool are reset first. An amount of zero or less
// gets no group. With no groups at all, arrival counts as complete and a tap leads straight to
// `onComplete`.
void MoneyPickupAnimation::Show(ShowParams params) {
  using Style = MoneyPickupAnimationMoney::Style;
  isInAnimationComplete = isInTranslateAnimation = false;
  showParams = std::move(params);
  coinPool.Clear();
  moneyElements.clear();
  elements.clear();
  if (showParams.numberOfStars > 0) elements.push_back({Style::Star, showParams.numberOfStars});
  if (showParams.numberOfCoins > 0) elements.push_back({Style::Coin, showParams.numberOfCoins});

  for (int index = 0; const auto& [style, count] : elements) {
    // Centres the row on 0: at a width of 200, two groups stand at -100 and 100, and a single one
    // at 0.
    const float x =
        elementWith * (static_cast<float>(index) + 0.5f - static_cast<float>(elements.size()) / 2);
    auto& group = *moneyElements.emplace_back(coinPool.Next<MoneyPickupAnimationMoney>());
    group.Init(index++, {x, 0, 0}, style, count);
    // Stays hidden until `PoseArrival` shows it and sets its scale.
    NXUtil::Hide(group);
  }
  coinPool.HideNotUsed();
  NXUtil::Show(this);
  animationEnumerator = DoInAnimation();
}

void MoneyPickupAnimation::Callback_OnClick() {
  // A tap before arrival is complete stops at the first test and leaves the flag unset, so a later
  // tap still works.
  if (isInAnimationComplete && !std::exchange(isInTranslateAnimation, true)) TravelToAnimation();
}

float MoneyPickupAnimation::TimeOf(const MoneyPickupAnimationMoney& group, float time,
                                   float totalDelay) const {
  // With two groups and a total delay of 0.5, the second runs 0.25 seconds behind the first. The
  // result is negative until a group's turn comes. Callers loop over `moneyElements`, so the size
  // is not zero here.
  return time - totalDelay / static_cast<float>(moneyElements.size()) * static_cast<float>(group.index);
}

bool MoneyPickupAnimation::PoseArrival(float time) const {
  const Settings& tuning = settings();
  bool haveAllArrived = true;
  for (const auto& group : moneyElements) {
    const float age = TimeOf(*group, time, tuning.totalDelayForInAnimationIndexes);
    const float rested = age - tuning.inAnimationDuration;
    // A negative `rested` means the group is still popping up; from 0 on it swings between full
    // size and `bobScale`.
    const float scale = rested < 0
                            ? tuning.inScaleCurve.Evaluate(InverseLerp(0, tuning.inAnimationDuration, age))
                            : LerpUnclamped(1, tuning.bobScale,
                                            tuning.bobCurve.Evaluate(PingPong(rested, tuning.bobDuration)));
    NXUtil::Show(group);
    NXUtil::SetScale(group, {scale, scale, 1});
    haveAllArrived &= rested >= 0;
  }
  return haveAllArrived;
}

// With two groups, a travel time of 0.75 and a total delay of 1, the second sets off at 0.5 and
// the flight ends at 1.25 seconds.
bool MoneyPickupAnimation::PoseFlight(float time, Vec3 starEnd, Vec3 coinEnd) const {
  const Settings& tuning = settings();
  bool haveAllLanded = true;
  for (const auto& group : moneyElements) {
    const float age = TimeOf(*group, time, tuning.totalDelayForIndexes);
    const float t = InverseLerp(0, tuning.travelDuration, age);
    const Vec3 end = group->style == MoneyPickupAnimationMoney::Style::Coin ? coinEnd : starEnd;
    group->gameObject().SetLocalPosition(
        LerpUnclamped(group->startLocalPosition, end, tuning.travelCurve.Evaluate(t)));
    NXUtil::SetScale(group, LerpUnclamped(group->startTravelScale, Vec3{Vec2(tuning.travelEndScale), 0},
                                          tuning.travelScaleCurve.Evaluate(t)));
    haveAllLanded &= age >= tuning.travelDuration;
  }
  return haveAllLanded;
}

Routine MoneyPickupAnimation::DoInAnimation() {
  // Has no end of its own: the groups keep bobbing after arrival until another routine takes its
  // place.
  for (float time = frame::Seconds();; time += frame::Seconds()) {
    if (PoseArrival(time)) isInAnimationComplete = true;
    co_await nextFrame;
  }
}

Routine MoneyPickupAnimation::DoTravelToAnimation() {
  const auto placeOf = [this](const GameObject* counter) {
    // Group positions are local to the pool's parent, so the counters are converted to that space.
    // A missing counter sends its group to the parent's origin.
    return counter ? coinPool.parent->InverseTransformPoint(counter->position()) : Vec3{0};
  };
  const Vec3 starEnd = placeOf(showParams.starDestinationTransform);
  const Vec3 coinEnd = placeOf(showParams.coinDestinationTransform);
  // Taken at the moment of departure, so a group shrinks from its current bob size without a jump.
  for (const auto& group : moneyElements) group->startTravelScale = group->gameObject().localScale();
  for (float time = frame::Seconds(); !PoseFlight(time, starEnd, coinEnd); time += frame::Seconds())
    co_await nextFrame;
  NXUtil::Hide(this);
  Call(showParams.onComplete);
}

}  // namespace rivetta
