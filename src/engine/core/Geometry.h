// Rectangles, boxes and rays.
#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace rivetta {

// Given by its bottom-left corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return PointAt({0.5f, 0.5f}); }

  // (0, 0) is the bottom-left corner and (1, 1) the top-right one.
  Vec2 PointAt(Vec2 fraction) const { return min() + size() * fraction; }

  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }

  bool operator==(const Rect&) const = default;
};

// A box along the axes.
struct Bounds {
  Vec3 min{}, max{};

  // Of no size, at the origin, when there are no points.
  static Bounds Around(std::span<const Vec3> points) {
    Bounds bounds = points.empty() ? Bounds{} : Bounds{points.front(), points.front()};
    for (Vec3 point : points) bounds.Encapsulate(point);
    return bounds;
  }

  Vec3 size() const { return max - min; }
  Vec3 center() const { return (min + max) / 2.0f; }

  void Encapsulate(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }

  // The box round this one once it has been moved by the matrix.
  Bounds Transformed(const Mat4& matrix) const {
    const Vec3 middle = TransformPoint(matrix, center());
    Vec3 reach{};
    for (int i = 0; i < 3; ++i) reach += glm::abs(Vec3(matrix[i]) * size()[i]) / 2.0f;
    return {middle - reach, middle + reach};
  }

  bool operator==(const Bounds&) const = default;
};

struct Ray {
  Vec3 origin{};
  Vec3 direction = axis::forward;  // of length 1

  Vec3 PointAt(float distance) const { return origin + direction * distance; }

  // None when the plane is parallel to the ray or behind it.
  std::optional<float> DistanceToPlane(Vec3 pointOnPlane, Vec3 normal) const {
    const float approach = glm::dot(direction, normal);
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(pointOnPlane - origin, normal) / approach;
    return distance > 0 ? std::optional(distance) : std::nullopt;
  }
};

}  // namespace rivetta
