// A function of time through keys, each pair joined by a cubic. It may overshoot, and holds its first and
// last value outside its keys. A curve with no keys is unset, and answers the time itself.
//
// In data it is the name of a preset ("easeOut") or a list of keys: [time, value] takes a smooth slope from
// its neighbours, [time, value, slope] and [time, value, inSlope, outSlope] state theirs.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace rivetta {

class Curve {
 public:
  struct Key {
    float time = 0, value = 0, inSlope = 0, outSlope = 0;

    bool operator==(const Key&) const = default;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);

  // Through (time, value) points in ascending time: by straight lines, or smoothly and flat at each peak.
  static Curve Lines(std::initializer_list<Vec2> points);
  static Curve Smooth(std::span<const Vec2> points);
  static Curve Smooth(std::initializer_list<Vec2> points) { return Smooth(std::span(points)); }
  static Curve Constant(float value);

  // From (0, 0) to (1, 1).
  static Curve Linear();
  static Curve EaseIn();
  static Curve EaseOut();
  static Curve EaseInOut();
  static Curve BackIn();   // draws back before it starts
  static Curve BackOut();  // overshoots before it settles
  static Curve Spring();   // overshoots and swings to rest

  // From 0 up to 1 and back.
  static Curve Pulse();

  // One of the eight above by its name in camelCase.
  static std::optional<Curve> Preset(std::string_view name);

  float Evaluate(float time) const;

  bool isSet() const { return !keys_.empty(); }
  std::span<const Key> keys() const { return keys_; }
  float endTime() const { return isSet() ? keys_.back().time : 0; }

  bool operator==(const Curve&) const = default;

 private:
  std::vector<Key> keys_;
};

}  // namespace rivetta
