/*
 * Outlines four free corners with strips of a sprite, in one of several layouts. `PopulateMesh`
 * settles the corners and then runs the layout that `implementation` names; `PopulateMesh4` and
 * `PopulateMesh5` are separate entry points. `CreateMesh2` and `PopulateMesh4` add their corner
 * patches first, four vertices each, and then find the ends of the bands and the centre by fixed
 * vertex index. The order of the patches, and of the vertices within one, must therefore stay in
 * step with those indices.
 */
#include "rooms/images/DistortedImage.h"

#include <cmath>

#include "app/math/NXMath.h"

namespace rivetta {
namespace {

// A quarter turn clockwise within the plane, with z dropped: up, (0, 1, 0), becomes (1, 0, 0).
Vec3 RightOf(Vec3 direction) { return {direction.y, -direction.x, 0}; }

// That of every vertex of scheme `CreateMesh2`.
constexpr Vec3 facing{0, 0, -1};

// Clockwise from the bottom left.
DistortedImage::Uvs CellUvs(Vec2 min, Vec2 max) { return {{min, {min.x, max.y}, max, {max.x, min.y}}}; }

}  // namespace

void DistortedImage::PopulateMesh(VertexBuffer& toFill) {
  // With the flag set, each rebuild overwrites the four corners, so values assigned to them last
  // only until then.
  if (fixControlPointsToRectCorners) {
    const Rect area = rect().localRect();
    localCorners = {Vec3(area.PointAt({0, 0}), 0), Vec3(area.PointAt({0, 1}), 0),
                    Vec3(area.PointAt({1, 1}), 0), Vec3(area.PointAt({1, 0}), 0)};
    bl = localCorners[0];
    tl = localCorners[1];
    tr = localCorners[2];
    br = localCorners[3];
  }
  if (implementation == Implementation::FillMesh) FillMeshDistortCorners(toFill);
  if (implementation == Implementation::CreateMesh2) CreateMesh2(toFill);
}

void DistortedImage::FillMeshDistortCorners(VertexBuffer& toFill) {
  // The corners go in anticlockwise, unlike `localCorners`, because the scheme takes the right of
  // each edge as outwards.
  DistortedImageRenderer::FillMeshScheme(toFill, sprite().get(), color(), innerColor, {bl, br, tr, tl}, quad,
                                         innerVertex);
}

// Needs a sprite. A strip lists its first long side from start to end, then the second from end to
// start. The first is the outer one for the bottom and the right, and the inner one for the top
// and the left: the right-hand side of a band that runs rightwards or upwards. `size` is that of
// the whole sprite, borders included.
DistortedImage::Strips DistortedImage::strips() const {
  const Rect inner = InnerUvs(*sprite());
  const float a = inner.x, b = inner.y, c = inner.max().x, d = inner.max().y;
  const Vec2 size = sprite()->pixelSize;
  return {.bottom = {{{{a, 0}, {c, 0}, {c, b}, {a, b}}}, size.x, false},
          .right = {{{{1, b}, {1, d}, {c, d}, {c, b}}}, size.y, true},
          .top = {{{{a, d}, {c, d}, {c, 1}, {a, 1}}}, size.x, false},
          .left = {{{{a, b}, {a, d}, {0, d}, {0, b}}}, size.y, true}};
}

void DistortedImage::AddRepeats(VertexBuffer& toFill, float length, const Strip& strip, Vec3 normal,
                                auto pointAt) const {
  const Uvs& uvs = strip.uvs;
  // A band of 250 with a strip of 100 gives three pieces. The last is 50 long, so `shown` is 0.5
  // and it takes half of the strip's texture instead of squeezing all of it in. A length of 0
  // gives no pieces, so the divisions by `length` are not reached.
  const int count = CeilToInt(length / strip.size);
  for (int i = 0; i < count; ++i) {
    const float start = strip.size * static_cast<float>(i);
    const float end = std::min(start + strip.size, length);
    const float shown = (end - start) / strip.size;
    const Vec2 share = strip.isVertical ? Vec2(1, shown) : Vec2(shown, 1);

    // Neighbouring pieces share no vertices, since the texture starts again at each one.
    const int first = toFill.vertexCount();
    toFill.AddVertex(pointAt(start / length, 0), color(), uvs[0], normal);
    toFill.AddVertex(pointAt(end / length, 0), color(), uvs[0] + (uvs[1] - uvs[0]) * share, normal);
    toFill.AddVertex(pointAt(end / length, 1), color(), uvs[3] + (uvs[2] - uvs[3]) * share, normal);
    toFill.AddVertex(pointAt(start / length, 1), color(), uvs[3], normal);
    toFill.AddTriangle(first + 3, first + 1, first);
    toFill.AddTriangle(first + 2, first + 1, first + 3);
  }
}

void DistortedImage::CreateMesh2(VertexBuffer& toFill) const {
  toFill.Clear();
  if (!sprite()) return;
  const Rect inner = InnerUvs(*sprite());
  const float a = inner.x, b = inner.y, c = inner.max().x, d = inner.max().y;
  // Vertices 0 to 3 belong to the bottom left, 4 to 7 to the bottom right, 8 to 11 to the top
  // right and 12 to 15 to the top left. The inner point comes first in each patch.
  CreateMeshCorner2(toFill, bl, Normalized(bl - tl), Normalized(bl - br), {{{a, b}, {0, b}, {a, 0}, {0, 0}}});
  CreateMeshCorner2(toFill, br, Normalized(br - bl), Normalized(br - tr), {{{c, b}, {c, 0}, {1, b}, {1, 0}}});
  CreateMeshCorner2(toFill, tr, Normalized(tr - br), Normalized(tr - tl), {{{c, d}, {1, d}, {c, 1}, {1, 1}}});
  CreateMeshCorner2(toFill, tl, Normalized(tl - tr), Normalized(tl - bl), {{{a, d}, {a, 1}, {0, d}, {0, 1}}});

  // The middle of a patch's side, which is where a band's centre line has to start or end for the
  // band to cover that side exactly.
  const auto between = [&](int j, int k) {
    return (toFill.vertices()[j].position + toFill.vertices()[k].position) / 2.0f;
  };
  const Strips sides = strips();
  CreateMeshSide2(toFill, between(4, 5), between(0, 2), sides.bottom);
  CreateMeshSide2(toFill, between(4, 6), between(8, 9), sides.right);
  CreateMeshSide2(toFill, between(10, 8), between(13, 12), sides.top);
  CreateMeshSide2(toFill, between(1, 0), between(12, 14), sides.left);

  const int first = toFill.vertexCount();
  // The centre repeats the inner points as new vertices, because colour belongs to the vertex and
  // the patches already use `color()`.
  for (const int innerPoint : {4, 0, 12, 4, 12, 8}) {
    const Vertex vertex = toFill.vertices()[innerPoint];
    toFill.AddVertex(vertex.position, innerColor, vertex.uv, toFill.normals()[innerPoint]);
  }
  toFill.AddTriangle(first, first + 1, first + 2);
  toFill.AddTriangle(first + 3, first + 4, first + 5);
}

void DistortedImage::CreateMeshCorner2(VertexBuffer& toFill, Vec3 referencePoint, Vec3 direction1,
                                       Vec3 direction2, const Uvs& uvs) const {
  const float sine = glm::length(glm::cross(Normalized(direction1), Normalized(direction2)));
  // Dividing by the sine keeps the outline's width at corners that are not square. With
  // `outlineWidth` 10, a right angle moves the point 5 along each direction, and an angle with a
  // sine of 0.5 moves it 10. Edges nearly in one line would send it off without limit, so there it
  // stays on the corner.
  const Vec3 outwards = sine > 1e-4f ? (direction1 + direction2) * outlineWidth / 2.0f / sine : Vec3(0);
  const Vec3 inner = referencePoint - outwards;

  const int first = toFill.vertexCount();
  toFill.AddVertex(inner, color(), uvs[0], facing);
  toFill.AddVertex(inner + RightOf(direction1) * outlineWidth, color(), uvs[1], facing);
  toFill.AddVertex(inner - RightOf(direction2) * outlineWidth, color(), uvs[2], facing);
  toFill.AddVertex(referencePoint + outwards, color(), uvs[3], facing);
  toFill.AddTriangle(first + 2, first + 1, first);
  toFill.AddTriangle(first + 2, first + 3, first + 1);
}

void DistortedImage::CreateMeshSide2(VertexBuffer& toFill, Vec3 start, Vec3 end, const Strip& strip) const {
  // `start` and `end` lie on the band's centre line; side 0 is half an outline to its right, and
  // side 1 as far to its left.
  const Vec3 across = RightOf(Normalized(end - start)) * outlineWidth;
  AddRepeats(toFill, glm::distance(start, end), strip, facing,
             [&](float along, float side) { return Lerp(start, end, along) + across * (0.5f - side); });
}

void DistortedImage::PopulateMesh4(VertexBuffer& toFill) const {
  toFill.Clear();
  if (!sprite()) return;
  const Rect inner = InnerUvs(*sprite());
  const float a = inner.x, b = inner.y, c = inner.max().x, d = inner.max().y;
  const Vec3 alongBottom = Normalized(br - bl), alongTop = Normalized(tr - tl);
  const Vec3 alongLeft = Normalized(tl - bl), alongRight = Normalized(tr - br);
  // The patches run bottom left, top left, top right, bottom right here, unlike in `CreateMesh2`,
  // and each goes clockwise from its own lower left. That makes 2, 7, 8 and 13 the inner points.
  CreateMeshCorner4(toFill, bl, CellUvs({0, 0}, {a, b}), alongBottom, alongLeft);
  CreateMeshCorner4(toFill, tl, CellUvs({0, d}, {a, 1}), alongTop, alongLeft);
  CreateMeshCorner4(toFill, tr, CellUvs({c, d}, {1, 1}), alongTop, alongRight);
  CreateMeshCorner4(toFill, br, CellUvs({c, 0}, {1, b}), alongBottom, alongRight);

  const auto at = [&](int index) { return toFill.vertices()[index].position; };
  const Strips sides = strips();
  CreateMeshSide4(toFill, {at(2), at(7), at(4), at(1)}, sides.left, alongLeft, alongLeft);
  CreateMeshSide4(toFill, {at(7), at(8), at(9), at(6)}, sides.top, alongTop, alongTop);
  CreateMeshSide4(toFill, {at(14), at(11), at(8), at(13)}, sides.right, alongRight, alongRight);
  CreateMeshSide4(toFill, {at(3), at(12), at(13), at(2)}, sides.bottom, alongBottom, alongBottom);
  // The centre shares the patches' inner vertices, and with them their `color()`.
  toFill.AddTriangle(2, 8, 7);
  toFill.AddTriangle(2, 13, 8);
}

void DistortedImage::CreateMeshCorner4(VertexBuffer& toFill, Vec3 referencePosition, const Uvs& uvs,
                                       Vec3 horizontalDirection, Vec3 verticalDirection) const {
  // The patch is a parallelogram, not a mitre: at a slanted corner its sides keep the length
  // `outlineWidth`, but the band that joins it is narrower when measured squarely across.
  const Vec3 across = horizontalDirection * outlineWidth / 2.0f;
  const Vec3 up = verticalDirection * outlineWidth / 2.0f;
  toFill.AddQuad({{{referencePosition - across - up, uvs[0], color()},
                   {referencePosition - across + up, uvs[1], color()},
                   {referencePosition + across + up, uvs[2], color()},
                   {referencePosition + across - up, uvs[3], color()}}});
}

void DistortedImage::CreateMeshSide4(VertexBuffer& toFill, const std::array<Vec3, 4>& ends,
                                     const Strip& strip, Vec3 tangentStart, Vec3 tangentEnd) const {
  // Both long sides use the length of the first, so that the repeats on them stay level with each
  // other.
  const float length = glm::distance(ends[0], ends[1]);
  AddRepeats(toFill, length, strip, Vec3(0), [&](float along, float side) {
    const Vec3 start = Lerp(ends[0], ends[3], side);
    const Vec3 end = Lerp(ends[1], ends[2], side);
    // Where the tangents follow the line from start to end, control points a third of the way in
    // give a straight, evenly paced band: at 30 and 60 for a length of 90. Otherwise the band
    // bends to leave and arrive along its tangents.
    const float reach = length / 3;
    return Vec3(NXMath::CubicBezier(Vec2(start), Vec2(start + tangentStart * reach),
                                    Vec2(end - tangentEnd * reach), Vec2(end), along),
                0);
  });
}

void DistortedImage::PopulateMesh5(VertexBuffer& toFill) const {
  toFill.Clear();
  if (!sprite()) return;
  const Strips sides = strips();
  // The side bands run upwards and the other two rightwards, which is the direction the strips'
  // texture is listed for.
  CreateMeshSide2(toFill, bl, tl, sides.left);
  CreateMeshSide2(toFill, tl, tr, sides.top);
  CreateMeshSide2(toFill, br, tr, sides.right);
  CreateMeshSide2(toFill, bl, br, sides.bottom);

  const Rect inner = InnerUvs(*sprite());
  const Uvs uvs = CellUvs(inner.min(), inner.max());
  // This quad reaches the corners themselves and is added last, so it lies over the inner halves
  // of the bands.
  toFill.AddQuad({{{bl, uvs[0], innerColor},
                   {tl, uvs[1], innerColor},
                   {tr, uvs[2], innerColor},
                   {br, uvs[3], innerColor}}});
}

}  // namespace rivetta
