// An image whose nine-sliced sprite outlines any quadrilateral, with the centre in a colour of its own.
// Without a sprite it draws nothing.
#pragma once

#include <array>
#include <optional>

#include "engine/ui/MeshImage.h"
#include "rooms/images/DistortedImageRenderer.h"

namespace rivetta {

class DistortedImage : public MeshImage {
 public:
  enum class Implementation {
    FillMesh,     // the border lies outside the quadrilateral, at the sprite's own widths
    CreateMesh2,  // it is centred on the edges, and `outlineWidth` wide
  };
  using Uvs = std::array<Vec2, 4>;
  using VertexProperties = DistortedImageRenderer::VertexProperties;

  using MeshImage::MeshImage;

  Implementation implementation = Implementation::FillMesh;
  Vec3 tl{0}, tr{0}, bl{0}, br{0};
  float outlineWidth = 0;
  Color innerColor = colors::clear;
  bool fixControlPointsToRectCorners = false;
  // Scratch, kept from one rebuild to the next: the rectangle's corners from the bottom left clockwise, and
  // what scheme `FillMesh` makes on first use.
  std::array<Vec3, 4> localCorners{};
  std::optional<DistortedImageRenderer::Quad> quad;
  std::optional<DistortedImageRenderer::Edges> innerVertex;

  void PopulateMesh(VertexBuffer& toFill) override;

  // Each of these four replaces what the buffer holds. `CreateMesh2` gives each vertex a normal of -z.
  void FillMeshDistortCorners(VertexBuffer& toFill);
  void CreateMesh2(VertexBuffer& toFill) const;
  // Corner patches that lean with the edges, and bands that join them.
  void PopulateMesh4(VertexBuffer& toFill) const;
  // Bands from corner to corner, and no patches.
  void PopulateMesh5(VertexBuffer& toFill) const;

  // The directions point out of the quadrilateral, along the two edges that meet at the point.
  void CreateMeshCorner2(VertexBuffer& toFill, Vec3 referencePoint, Vec3 direction1, Vec3 direction2,
                         const Uvs& uvs) const;
  void CreateMeshCorner4(VertexBuffer& toFill, Vec3 referencePosition, const Uvs& uvs,
                         Vec3 horizontalDirection, Vec3 verticalDirection) const;

 private:
  // One side's strip of the sprite.
  struct Strip {
    Uvs uvs;
    float size;  // after which it repeats
    bool isVertical;
  };
  struct Strips {
    Strip bottom, right, top, left;
  };

  Strips strips() const;
  void CreateMeshSide2(VertexBuffer& toFill, Vec3 start, Vec3 end, const Strip& strip) const;
  // The ends run: start and end of one long side, then end and start of the other.
  void CreateMeshSide4(VertexBuffer& toFill, const std::array<Vec3, 4>& ends, const Strip& strip,
                       Vec3 tangentStart, Vec3 tangentEnd) const;
  // Cuts a band of that length into repeats; `pointAt` takes a fraction of it and 0 or 1 for its two sides.
  void AddRepeats(VertexBuffer& toFill, float length, const Strip& strip, Vec3 normal, auto pointAt) const;
};

}  // namespace rivetta
