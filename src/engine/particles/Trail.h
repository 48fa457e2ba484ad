// A ribbon along the way that its object has lately gone, narrowing and fading towards its tail. It stays
// where it was laid in the world, faces the camera, and is emptied when it stops being live.
#pragma once

#include <deque>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace rivetta {

class Trail : public Renderer {
 public:
  float lifetime = 0.3f;
  float width = 1;                                       // in the object's own units
  Curve widthOverLife = Curve::Lines({{0, 1}, {1, 0}});  // from the head, 0, to the tail, 1
  Color headColor;
  Color tailColor{1, 1, 1, 0};
  TexturePtr texture;  // u from head to tail; with none the ribbon is plain, with soft edges
  bool isEmitting = true;

  void Clear() { points.clear(); }

  void Draw(DrawList& list) override;

 protected:
  void OnDisable() override { Clear(); }
  void LateUpdate() override;

 private:
  struct Point {
    Vec3 position;
    float age = 0;
  };

  std::deque<Point> points;  // the newest first
};

}  // namespace rivetta
