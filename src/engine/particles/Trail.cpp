/*
 * Each frame `LateUpdate` ages the points, drops the expired ones from the back and lays a new one
 * at the front; `Draw` turns what is left into one strip of triangles. Points enter only at the
 * front and all age alike, so the back one is always the oldest and the only one to test.
 */
#include "engine/particles/Trail.h"

#include <vector>

#include "engine/core/Frame.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

void Trail::LateUpdate() {
  for (Point& point : points) point.age += frame::Seconds();
  while (!points.empty() && points.back().age > lifetime) points.pop_back();

  const Vec3 position = gameObject().position();
  // An object at rest lays no more points, so its ribbon shortens and vanishes as the old ones
  // expire.
  if (isEmitting && (points.empty() || points.front().position != position)) points.push_front({position});
}

// Three vertices across, so that a ribbon without a texture can fade towards its edges.
void Trail::Draw(DrawList& list) {
  const int count = static_cast<int>(points.size());
  if (count < 2) return;
  const Vec3 view = list.camera().gameObject().forward();
  const float halfWidth = width / 2 * glm::length(gameObject().TransformVector(axis::right));

  std::vector<Vertex> vertices;
  std::vector<int> triangles;
  for (int i = 0; i < count; ++i) {
    const float life = InverseLerp(0, lifetime, points[i].age);
    // Each end stands in for its missing neighbour: of three points, the first takes its direction
    // from points 0 and 1, the second from 0 and 2.
    const Vec3 along = points[std::max(i - 1, 0)].position - points[std::min(i + 1, count - 1)].position;
    const Vec3 across = Normalized(glm::cross(view, along)) * halfWidth * widthOverLife.Evaluate(life);
    const Color core = Lerp(headColor, tailColor, life);
    const Color edge = texture ? core : core.WithAlpha(0);
    vertices.insert(vertices.end(), {{points[i].position - across, {life, 0}, edge},
                                     {points[i].position, {life, 0.5f}, core},
                                     {points[i].position + across, {life, 1}, edge}});
    if (i == 0) continue;
    // Joins this point's three vertices to the three before. For i = 1 the corners 0 and 1 give
    // the triangles 0 1 4, 4 3 0, 1 2 5 and 5 4 1.
    for (const int corner : {3 * i - 3, 3 * i - 2}) {
      triangles.insert(triangles.end(), {corner, corner + 1, corner + 4, corner + 4, corner + 3, corner});
    }
  }
  // The points are in world space already.
  list.SetTransform(Mat4(1));
  list.AddTriangles(vertices, triangles, texture.get());
}

}  // namespace rivetta
