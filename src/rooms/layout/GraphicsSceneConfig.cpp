/*
 * Works out where a layer stands, which depths an object spans, what a tap hits and whether an
 * object is unlocked. Hit tests reduce each kind of shape to one integer depth, so that a caller
 * can compare objects. Ownership and the chosen variation are not kept here: they are read and
 * saved through two cached accessors, which are replaced when they go stale.
 */
#include "rooms/layout/GraphicsSceneConfig.h"

#include <algorithm>
#include <utility>

#include "app/helpers/NXUtil.h"
#include "rooms/scene/DecoratingScene.h"

namespace rivetta {
namespace {

using LayoutObject = GraphicsSceneConfig::VisualObject;

// Turns a distance into an integer depth: 2.5 units away becomes -2500, and 3 units -3000, so the
// nearer one is greater.
constexpr float depthsPerUnit = 1000;

std::vector<int> LayerDepths(const std::vector<GraphicsSceneConfig::Variation>& variations) {
  std::vector<int> depths;
  for (const auto& variation : variations) {
    for (const auto& layer : variation.sprites) depths.push_back(layer.depth);
  }
  return depths;
}

// The first hit has to be taken whatever its depth, since triangle depths are negative and would
// lose to the initial 0. Of equal depths the first stays.
void KeepNearer(LayoutObject::HitResult& result, int depth) {
  if (!result.isHit || depth > result.hitDepth) result = {true, depth};
}

}  // namespace

// Finds the pivot's point within the layer's rectangle, then negates the row to get y up. With
// left 10, right 30, bottom 20, top 50 and a pivot of (0.5, 0.5), the point is (20, 35) and the
// result (20, -35, 0). Without a sprite it is the corner at `left` and `top`.
Vec3 GraphicsSceneConfig::VisualSprite::spritePosition() const {
  const Vec2 fraction = sprite ? glm::clamp(sprite->pivot, 0.0f, 1.0f) : Vec2(0, 1);
  const Vec2 point = Vec2(left, bottom) + Vec2(width(), height()) * fraction;
  return {point.x, -point.y, 0};
}

// Each cross product tells on which side of an edge the point lies. All three must agree in sign,
// and zero agrees with both signs. For (0,0), (4,0), (0,4) and the point (1,1) they are 4, 8 and
// 4, so it is inside.
bool GraphicsSceneConfig::Triangle::IsInside(Vec2 point) const {
  const auto side = [point](Vec2 from, Vec2 to) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
  };
  const auto [least, most] = std::minmax({side(p1, p2), side(p2, p3), side(p3, p1)});
  return least >= 0 || most <= 0;
}

std::string LayoutObject::displayName() const {
  return sceneObjectInfo.displayName.empty() ? NXUtil::FirstCharToUpper(name) : sceneObjectInfo.displayName;
}

const std::string& LayoutObject::animationSettingsName() const {
  return sceneObjectInfo.animationSettingsName.empty() ? name : sceneObjectInfo.animationSettingsName;
}

int LayoutObject::maxDepth() const {
  const std::vector<int> depths = LayerDepths(variations);
  return depths.empty() ? 0 : std::ranges::max(depths);
}

int LayoutObject::startingDepth() const {
  std::vector<int> depths = LayerDepths(variations);
  // Unlike `maxDepth`, this counts the default look as well.
  if (hasDefaultVariation) {
    for (const auto& layer : defaultVariation.sprites) depths.push_back(layer.depth);
  }
  return depths.empty() ? 0 : std::ranges::min(depths);
}

// With layers at depths 3 to 7, the lines go to 8 when above and to 2 when below.
int LayoutObject::depthForMarkerLines() const {
  return sceneObjectInfo.isMarkersAbove ? maxDepth() + 1 : startingDepth() - 1;
}

bool LayoutObject::IsHit(Vec2 psdPosition) const {
  return std::ranges::any_of(hitboxes,
                             [&](const ShapeGraphShape& shape) { return shape.IsInside(psdPosition); });
}

void LayoutObject::Init(std::shared_ptr<RoomsBackend::RoomAccessor> room) {
  roomAccessor_ = std::move(room);
  // Dropped so that the next read fetches the object from the new room.
  visualObjectModel_ = nullptr;
}

void LayoutObject::SetIsOwned(bool isOwned) {
  visualObjectModel().visualObject().isOwned = isOwned;
  visualObjectModel().Save();
}

void LayoutObject::SetOwnedVariationIndex(int variationIndex) {
  visualObjectModel().visualObject().selectedVariationIndex = variationIndex;
  visualObjectModel().Save();
}

// The pointer leads into `variations`, so it lasts only until that list changes.
const GraphicsSceneConfig::Variation* LayoutObject::ownedVariation() const {
  const int chosen = ownedVariationIndex();
  return chosen >= 0 && chosen < std::ssize(variations) ? &variations[chosen] : nullptr;
}

bool LayoutObject::isUnlocked() const {
  return std::ranges::all_of(sceneObjectInfo.backwardDependencies,
                             [this](const std::string& other) { return roomAccessor().IsOwned(other); });
}

bool LayoutObject::IsUnlocked(const DecoratingScene& scene) const {
  const int group = sceneObjectInfo.groupIndex;
  // Groups below 1 have no group before them to wait for; group 2 waits for group 1.
  return (group < 1 || scene.IsAllElementsPickedUpInGroup(group - 1)) && isUnlocked();
}

LayoutObject::HitResult LayoutObject::GetHitResult(Vec2 psdPosition) const {
  const Variation* owned = ownedVariation();
  const auto& triangles = owned && !owned->hitboxTriangles.empty() ? owned->hitboxTriangles : hitboxTriangles;

  HitResult result;
  if (!triangles.empty()) {
    for (const Triangle& triangle : triangles) {
      if (triangle.IsInside(psdPosition))
        KeepNearer(result, RoundToInt(-triangle.GetZ(psdPosition) * depthsPerUnit));
    }
  } else if (!hitboxesList.empty()) {
    for (const DrawnShape& drawn : hitboxesList) {
      if (drawn.shape.IsInside(psdPosition)) KeepNearer(result, drawn.depth);
    }
  } else {
    // Plain outlines carry no depth, so the object's front layer stands in for it, even on a miss.
    result = {IsHit(psdPosition), maxDepth()};
  }
  return result;
}

RoomsBackend::RoomAccessor& LayoutObject::roomAccessor() const {
  if (roomAccessor_->needsToBeRenewed()) roomAccessor_ = roomAccessor_->CreateRenewedAccessor();
  return *roomAccessor_;
}

// Fetched again by name when absent or stale. Going through `roomAccessor` renews a stale room
// first.
RoomsBackend::VisualObjectAccessor& LayoutObject::visualObjectModel() const {
  if (!visualObjectModel_ || visualObjectModel_->needsToBeRenewed()) {
    visualObjectModel_ = roomAccessor().GetVisualObject(name);
  }
  return *visualObjectModel_;
}

// The pointers lead into this config, and adding or removing objects or variations can leave them
// dangling.
std::vector<GraphicsSceneConfig::Variation*> GraphicsSceneConfig::AllVariations() {
  std::vector<Variation*> all;
  for (VisualObject& object : objects) {
    for (Variation& variation : object.variations) all.push_back(&variation);
    if (object.hasDefaultVariation) all.push_back(&object.defaultVariation);
  }
  return all;
}

}  // namespace rivetta
