/*
 * Turns two random shapes into flat strips of triangles each time the bolt is drawn. Reshape
 * refills both shapes, first on enabling and then on a timer in LateUpdate. Draw reads the two
 * ends afresh, so the arc follows moving objects between reshapes.
 */
#include "match3/view/effects/BoltRenderer.h"

#include <span>

#include "engine/core/Frame.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "match3/view/AnimRandom.h"

namespace rivetta::NXMatch3 {

namespace {

constexpr float jointsPerUnit = 4.5f;
constexpr float shortestBolt = 0.05f;
// How much of a joint's offset carries on to the next, which bends the arc as well as roughening it.
constexpr float drift = 0.45f;

}  // namespace

void BoltRenderer::LateUpdate() {
  shapeAge += frame::Seconds();
  if (shapeAge >= shapeSeconds) Reshape();
}

void BoltRenderer::Reshape() {
  shapeAge = 0;
  for (Shape* shape : {&mainShape, &sideShape}) {
    float offset = 0;
    // Each joint keeps 0.45 of the last offset and adds a random step: after an offset of 1 the
    // sum lies between -0.55 and 1.45, and is clamped to 1. Without the clamp the arc could stray
    // further than amplitude.
    for (float& joint : *shape)
      joint = offset = Clamp(offset * drift + AnimRandom::Range(-1.0f, 1.0f), -1.0f, 1.0f);
  }
}

void BoltRenderer::Draw(DrawList& list) {
  if (!source || !destination || (camera && camera != &list.camera())) return;
  DrawStrand(list, mainShape, width, glowColor);
  DrawStrand(list, sideShape, width * 0.35f, glowColor);
  // The white core is added last, to lie over the glow.
  DrawStrand(list, mainShape, width * 0.35f, colors::white);
}

void BoltRenderer::DrawStrand(DrawList& list, const Shape& shape, float strandWidth, Color color) const {
  const Vec3 start = source->localPosition(), span = destination->localPosition() - start;
  const float length = glm::length(span);
  // This also keeps the division by length below away from zero.
  if (length < shortestBolt) return;
  // A length of 3 gives 13.5, so 14 segments. A very long bolt stops at 32 and its segments
  // stretch instead, since the arrays and the shapes hold no more.
  const int segments = Clamp(CeilToInt(length * jointsPerUnit), 2, mostSegments);
  const Vec3 across = Vec3(-span.y, span.x, 0) / length;

  std::array<Vertex, 2 * (mostSegments + 1)> vertices;
  std::array<int, 6 * mostSegments> triangles{};
  for (int i = 0; i <= segments; ++i) {
    // The ends get no offset, and 0.15 of the width on each side instead of 0.5, so the strip
    // tapers onto its objects.
    const bool isEnd = i == 0 || i == segments;
    const Vec3 joint = start + span * (static_cast<float>(i) / static_cast<float>(segments)) +
                       across * (isEnd ? 0 : shape[i] * amplitude);
    const Vec3 halfWidth = across * strandWidth * (isEnd ? 0.15f : 0.5f);
    vertices[2 * i] = {joint - halfWidth, {0.5f, 0}, color};
    vertices[2 * i + 1] = {joint + halfWidth, {0.5f, 1}, color};
    // Each joint is tied to the next by two triangles, and the last one has no next.
    if (i == segments) continue;
    std::ranges::copy(std::array{2 * i, 2 * i + 1, 2 * i + 3, 2 * i + 3, 2 * i + 2, 2 * i},
                      &triangles[6 * i]);
  }
  list.AddTriangles(std::span(vertices).first(2 * segments + 2), std::span(triangles).first(6 * segments),
                    texture.get());
}

}  // namespace rivetta::NXMatch3
