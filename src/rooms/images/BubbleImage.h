// A nine-sliced image whose sides are curves and whose corners can swell. With the default settings it covers
// exactly its rectangle. Without a sprite it draws nothing.
#pragma once

#include <array>

#include "engine/core/Curve.h"
#include "engine/ui/MeshImage.h"

namespace rivetta {

class BubbleImage : public MeshImage {
 public:
  // The sides run anticlockwise. A control point is in lengths of its side: y along it, away from the corner,
  // and x to the right of that.
  struct VertexSettings {
    Vec2 controlPoint1{0, 0.25f};  // of the side that ends here
    Vec2 controlPoint2{0, 0.25f};  // of the side that starts here
    float maxScale = 1;            // at the corner's tip, fading to 1 along `scaleCurve`
    Curve scaleCurve{};

    static Vec2 ToLocalControlPoint(Vec2 fromVertex, Vec2 toVertex, Vec2 controlPoint);
  };

  struct VertexPropertiesList;

  struct VertexProperties {
    Vec2 vertexInner{0}, vertexOuter{0};
    Vec2 uvOuter{0}, uvInner{0};
    // How far along the previous and the next side its cell reaches.
    float prevT = 0, nextT = 0;
    const VertexSettings* settings = nullptr;
    int index = 0;
    const VertexPropertiesList* list = nullptr;
  };
  // Anticlockwise from the bottom left.
  struct VertexPropertiesList {
    std::array<VertexProperties, 4> vertexProperties;

    const VertexProperties& operator[](int corner) const { return vertexProperties[corner]; }
  };

  using MeshImage::MeshImage;

  VertexSettings bottomLeft, bottomRight, topRight, topLeft;
  int iterations = 20;        // quads along each side
  int sideSubdivisions = 20;  // triangles in each half of a corner

  void PopulateMesh(VertexBuffer& toFill) override;
  // Refills the corners from the rectangle and the sprite as they are now. Needs a sprite.
  const VertexPropertiesList& GetVertexPropertiesList();

 private:
  VertexPropertiesList vertexPropertiesList;

  void AddCornerFan(VertexBuffer& toFill, const VertexPropertiesList& corners, int index) const;
  void AddSide(VertexBuffer& toFill, const VertexPropertiesList& corners, int index) const;
};

}  // namespace rivetta
