/*
 * Builds a clip's tracks, from a JSON record or through chained calls that append to `tracks`, and
 * maps play time into the clip. Both tweens end in the longer overload, which fits an easing curve
 * to seconds and values, then extends a matching track or adds one.
 */
#include "engine/animation/AnimationClip.h"

#include <utility>

#include "engine/assets/ShippedRecord.h"

namespace rivetta {

AnimationClip AnimationClip::Load(std::string_view clipName) {
  // Copies the cached record, so the caller may change its clip without touching the shared one.
  return *ShippedRecord<AnimationClip>(fmt::format("clips/{}.json", clipName));
}

AnimationClip& AnimationClip::Animate(std::string path, Channel channel, Curve curve) {
  tracks.push_back({std::move(path), channel, std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::Offset(std::string path, Channel channel, Curve curve) {
  tracks.push_back({std::move(path), channel, std::move(curve), true});
  return *this;
}

AnimationClip& AnimationClip::Tween(std::string path, Channel channel, float from, float to,
                                    const Curve& ease) {
  // `length` is read now: changing it later does not move these keys.
  return Tween(std::move(path), channel, from, to, ease, 0, length);
}

AnimationClip& AnimationClip::Tween(std::string path, Channel channel, float from, float to,
                                    const Curve& ease, float startTime, float endTime) {
  // Slopes are value per second, so they stretch with the curve: 0.6 to 1 over 0.3 s multiplies
  // them by 1.33. A span of no length gets 0 instead of a division by zero.
  const float steepness = endTime > startTime ? (to - from) / (endTime - startTime) : 0;
  std::vector<Curve::Key> keys;
  for (const Curve::Key& key : ease.keys()) {
    keys.push_back({LerpUnclamped(startTime, endTime, key.time), LerpUnclamped(from, to, key.value),
                    key.inSlope * steepness, key.outSlope * steepness});
  }

  // A further tween of the same channel continues its track.
  for (Track& track : tracks) {
    if (track.path != path || track.channel != channel || track.isRelative) continue;
    std::vector joined(track.curve.keys().begin(), track.curve.keys().end());
    // Flattened at the joint, so neither ease's slope carries into the gap between the two tweens.
    if (!joined.empty() && !keys.empty()) joined.back().outSlope = keys.front().inSlope = 0;
    joined.insert(joined.end(), keys.begin(), keys.end());
    track.curve = Curve(std::move(joined));
    return *this;
  }
  return Animate(std::move(path), channel, Curve(std::move(keys)));
}

// At 1.3 s in a clip of 1 s, a loop stands at 0.3 and any other clip at 1.
float AnimationClip::Wrap(float time) const { return loops ? Repeat(time, length) : std::min(time, length); }

}  // namespace rivetta
