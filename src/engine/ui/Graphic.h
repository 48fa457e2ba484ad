// The base of whatever draws in its object's rectangle. On its own it draws nothing, and is an area that
// catches pointers.
#pragma once

#include "engine/core/Color.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace rivetta {

class Graphic : public PointerTarget {
 public:
  RectTransform& rect() const { return gameObject().rect(); }

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  bool Covers(Vec3 worldPoint) const override;
  void Draw(DrawList&) override {}

 private:
  Color color_;
};

}  // namespace rivetta
