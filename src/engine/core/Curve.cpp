/*
 * Evaluates every curve as cubic Hermite pieces between keys sorted by time. The factories and
 * presets differ only in the keys and slopes that they choose, and Evaluate finds the pair of keys
 * around a time and joins them.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <utility>

namespace rivetta {
namespace {

// Two points at the same time get slope 0 in place of a division by zero.
float Slope(Vec2 from, Vec2 to) { return to.x == from.x ? 0 : (to.y - from.y) / (to.x - from.x); }

// Slopes 0 and 2 reduce the cubic to t * t, slopes 1 and 1 to t itself. An end slope above 3, as
// in BackIn, makes it dip below 0 first.
Curve UnitCubic(float startSlope, float endSlope) {
  return Curve({{0, 0, startSlope, startSlope}, {1, 1, endSlope, endSlope}});
}

// Slopes are per unit of time, hence the factor `span`. Their term vanishes at both ends, so the
// curve meets its keys exactly. `to` must be later than `from`.
float Hermite(const Curve::Key& from, const Curve::Key& to, float time) {
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) +
         span * t * rest * (from.outSlope * rest - to.inSlope * t);
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // Stable, so keys that share a time keep their given order and form a step; at that time the
  // last of them counts.
  std::ranges::stable_sort(keys_, {}, &Key::time);
}

Curve Curve::Lines(std::initializer_list<Vec2> points) {
  std::vector<Key> keys;
  for (const Vec2 point : points) {
    const float slope = keys.empty() ? 0 : Slope({keys.back().time, keys.back().value}, point);
    // A piece is straight when both its ends have the slope of the line between them, so each new
    // point also sets the previous key's outgoing slope.
    if (!keys.empty()) keys.back().outSlope = slope;
    keys.push_back({point.x, point.y, slope, slope});
  }
  return Curve(std::move(keys));
}

Curve Curve::Smooth(std::span<const Vec2> points) {
  std::vector<Key> keys;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::size_t last = points.size() - 1;
    // Sides of 1 and 3 give a slope of 1.5; sides of opposite sign, or a flat side, give 0.
    const float before = i > 0 ? Slope(points[i - 1], points[i]) : 0;
    const float after = i < last ? Slope(points[i], points[i + 1]) : 0;
    // The harmonic mean of the two sides never swings beyond a neighbour.
    float slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
    // An end point has one side and the other is 0, so the sum is that side's slope. A single
    // point gets 0.
    if (i == 0 || i == last) slope = before + after;
    keys.push_back({points[i].x, points[i].y, slope, slope});
  }
  return Curve(std::move(keys));
}

Curve Curve::Constant(float value) { return Lines({{0, value}}); }
Curve Curve::Linear() { return UnitCubic(1, 1); }
Curve Curve::EaseIn() { return UnitCubic(0, 2); }
Curve Curve::EaseOut() { return UnitCubic(2, 0); }
Curve Curve::EaseInOut() { return UnitCubic(0, 0); }
Curve Curve::BackIn() { return UnitCubic(0, 4.7f); }
Curve Curve::BackOut() { return UnitCubic(4.7f, 0); }
Curve Curve::Spring() {
  return Curve({{0, 0, 5, 5}, {0.38f, 1.18f}, {0.64f, 0.94f}, {0.84f, 1.02f}, {1, 1}});
}
Curve Curve::Pulse() { return Curve({{0, 0, 4, 4}, {0.5f, 1}, {1, 0, -4, -4}}); }

std::optional<Curve> Curve::Preset(std::string_view name) {
  static constexpr std::pair<std::string_view, Curve (*)()> presets[] = {
      {"linear", Linear}, {"easeIn", EaseIn},   {"easeOut", EaseOut}, {"easeInOut", EaseInOut},
      {"backIn", BackIn}, {"backOut", BackOut}, {"spring", Spring},   {"pulse", Pulse}};
  for (const auto& [presetName, make] : presets) {
    if (presetName == name) return make();
  }
  return std::nullopt;
}

float Curve::Evaluate(float time) const {
  if (!isSet()) return time;
  // Finds the first key strictly later than `time`, so the key before it is at or before `time`
  // and Hermite never divides by a zero span.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  return Hermite(next[-1], *next, time);
}

}  // namespace rivetta
