// A crackling arc between two objects beside it: a white core in a coloured glow, with a thinner strand
// winding round it. It takes a new shape several times a second, and both ends always sit exactly on
// their objects.
#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace rivetta {
class Camera;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class BoltRenderer final : public Renderer {
 public:
  Handle<GameObject> source;
  Handle<GameObject> destination;
  Handle<Camera> camera;  // when set, no other camera sees the bolt

  TexturePtr texture;  // v runs across the arc
  Color glowColor;
  float width = 0.3f;       // of the glow
  float amplitude = 0.12f;  // how far the arc strays from the straight line
  float shapeSeconds = 0.05f;

  void Draw(DrawList& list) override;

 private:
  static constexpr int mostSegments = 32;
  // From -1 to 1 across the line, at each joint.
  using Shape = std::array<float, mostSegments + 1>;

  void OnEnable() override { Reshape(); }
  void LateUpdate() override;
  void Reshape();
  void DrawStrand(DrawList& list, const Shape& shape, float strandWidth, Color color) const;

  Shape mainShape{};
  Shape sideShape{};
  float shapeAge = 0;
};

}  // namespace rivetta::NXMatch3
