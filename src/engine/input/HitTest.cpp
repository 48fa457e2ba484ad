/*
 * Answers what lies under a point by visiting the live scene anew for each call; no result is kept
 * in between. The pointer camera turns the point into world space and limits the layers, each
 * enabled PointerTarget must then pass IsHit, and `sorting` ranks those that do. Among equals the
 * one visited last wins, for targets and cameras alike. Without a camera nothing is hit.
 */
#include "engine/input/HitTest.h"

#include <algorithm>
#include <functional>

#include "engine/input/Handlers.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace rivetta {
namespace {

template <class T, class Visitor>
void ForEachLive(Visitor&& visit) {
  World::current().Visit(Search::ActiveOnly, [&](GameObject& object) {
    for (const auto& component : object.components()) {
      if (T* match = handlers::AsEnabled<T>(*component)) visit(*match);
    }
  });
}

// One enabled filter that refuses, on the object or on an ancestor, is enough to shut the object
// out.
bool IsFilteredOut(const GameObject& object) {
  for (const auto& component : object.components()) {
    const auto* filter = handlers::AsEnabled<IPointerFilter>(*component);
    if (filter && !filter->AdmitsPointers()) return true;
  }
  return object.parent() && IsFilteredOut(*object.parent());
}

bool IsHit(const PointerTarget& target, Vec3 worldPoint) {
  if (!target.raycastTarget || !target.Covers(worldPoint) || IsFilteredOut(target.gameObject())) return false;
  // No clip means no limit; with one, the part of a target outside it cannot be hit.
  const std::optional<Rect> clip = GroupState::Of(target.gameObject()).clip;
  return !clip || clip->Contains(worldPoint);
}

}  // namespace

Camera* FindPointerCamera() {
  Camera* top = nullptr;
  ForEachLive<Camera>([&](Camera& camera) {
    if (camera.orthographic && !camera.targetTexture && (!top || camera.depth >= top->depth)) top = &camera;
  });
  return top;
}

std::vector<GameObject*> ObjectsAt(Vec2 screenPoint) {
  const Camera* camera = FindPointerCamera();
  if (!camera) return {};

  const Vec3 worldPoint = PointerToWorld(screenPoint);
  std::vector<const PointerTarget*> hits;
  ForEachLive<PointerTarget>([&](const PointerTarget& target) {
    if (camera->Sees(target.gameObject().layer) && IsHit(target, worldPoint)) hits.push_back(&target);
  });
  // The stable sort keeps equals in the order of the visit, and the reversal below puts the last
  // first: A 1, B 2, C 2 comes out as C, B, A.
  std::ranges::stable_sort(hits, {}, &PointerTarget::sorting);

  std::vector<GameObject*> objects;
  for (const PointerTarget* hit : hits | std::views::reverse) objects.push_back(&hit->gameObject());
  return objects;
}

std::vector<GameObject*> TopObjectsAt(std::span<const Vec2> screenPoints) {
  std::vector<GameObject*> tops(screenPoints.size(), nullptr);
  const Camera* camera = FindPointerCamera();
  if (!camera) return tops;

  std::vector<Vec3> worldPoints;
  for (const Vec2 point : screenPoints)
    worldPoints.emplace_back(Vec2(camera->ScreenToWorldPoint({point, 0})), 0);
  // As in `ObjectsAt`: the highest sorting, and of equals the last seen.
  std::vector<const PointerTarget*> best(screenPoints.size(), nullptr);
  ForEachLive<PointerTarget>([&](const PointerTarget& target) {
    if (!camera->Sees(target.gameObject().layer)) return;
    for (size_t i = 0; i < worldPoints.size(); ++i) {
      // With a best of 5, a target of 4 is skipped without a hit test, while another 5 is tested
      // and may take its place.
      if (best[i] && std::ranges::less{}(std::invoke(&PointerTarget::sorting, target),
                                         std::invoke(&PointerTarget::sorting, *best[i])))
        continue;
      if (IsHit(target, worldPoints[i])) best[i] = &target;
    }
  });
  for (size_t i = 0; i < best.size(); ++i) tops[i] = best[i] ? &best[i]->gameObject() : nullptr;
  return tops;
}

GameObject* TopObjectAt(Vec2 screenPoint) {
  const std::vector<GameObject*> objects = ObjectsAt(screenPoint);
  return objects.empty() ? nullptr : objects.front();
}

// Only x and y of the camera's answer are kept. Without a camera the screen point itself comes
// back.
Vec3 PointerToWorld(Vec2 screenPoint) {
  const Camera* camera = FindPointerCamera();
  return {camera ? Vec2(camera->ScreenToWorldPoint({screenPoint, 0})) : screenPoint, 0};
}

}  // namespace rivetta
