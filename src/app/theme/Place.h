// Where a widget goes in its parent. Each of the nine spots takes a size and a margin: the margin runs
// inwards from the edges that the spot touches, and right or up along the others. The pivot is always the
// widget's centre.
#pragma once

#include "engine/core/Math.h"

namespace rivetta {
class GameObject;
}

namespace rivetta::theme {

struct Place {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 position{0, 0};
  Vec2 sizeDelta{0, 0};

  void ApplyTo(GameObject& object) const;
};

Place At(Vec2 anchor, Vec2 size, Vec2 margin);

// Also the place for a child of a row, a column or a grid.
inline Place Center(Vec2 size, Vec2 offset = {0, 0}) { return At({0.5f, 0.5f}, size, offset); }
inline Place Top(Vec2 size, Vec2 margin = {0, 0}) { return At({0.5f, 1}, size, margin); }
inline Place Bottom(Vec2 size, Vec2 margin = {0, 0}) { return At({0.5f, 0}, size, margin); }
inline Place Left(Vec2 size, Vec2 margin = {0, 0}) { return At({0, 0.5f}, size, margin); }
inline Place Right(Vec2 size, Vec2 margin = {0, 0}) { return At({1, 0.5f}, size, margin); }
inline Place TopLeft(Vec2 size, Vec2 margin = {0, 0}) { return At({0, 1}, size, margin); }
inline Place TopRight(Vec2 size, Vec2 margin = {0, 0}) { return At({1, 1}, size, margin); }
inline Place BottomLeft(Vec2 size, Vec2 margin = {0, 0}) { return At({0, 0}, size, margin); }
inline Place BottomRight(Vec2 size, Vec2 margin = {0, 0}) { return At({1, 0}, size, margin); }

// The whole parent, less margins.
Place Fill(float left, float bottom, float right, float top);
inline Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

// The parent's whole width, at a distance from its top or bottom edge.
Place TopStrip(float height, float margin = 0);
Place BottomStrip(float height, float margin = 0);

}  // namespace rivetta::theme
