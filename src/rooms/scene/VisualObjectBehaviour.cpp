/*
 * Builds a child object for each look of a room object and keeps at most one of them active. Every
 * change of look ends in ShowVariation, which also tells the mirror in the character space.
 * Building comes first, then the room accessor and the overrides, and only after that can the
 * saved state choose a look.
 */
#include "rooms/scene/VisualObjectBehaviour.h"

#include <algorithm>
#include <utility>

#include "app/helpers/NXUtil.h"
#include "engine/core/Lookup.h"
#include "engine/platform/Platform.h"
#include "rooms/images/DistortedSprite.h"
#include "rooms/mirror/CharacterVisualObjectBehaviour.h"
#include "rooms/scene/VisualObjectVariation.h"
#include "rooms/script/DecoratingSceneConfig.h"

namespace rivetta {

void VisualObjectBehaviour::Init(const GraphicsSceneConfig::VisualObject& layoutObject) {
  visualObject = layoutObject;
  // Reads the view's own copy, so the looks passed on do not belong to the caller's layout. The
  // lists are appended to, so this is for a fresh view only.
  for (const auto& look : visualObject.variations) variations.emplace_back(CreateVariation(look));
  // The default look goes last, so an index into the variations means the same in both lists. With
  // three variations the default is number 3.
  allVariations = variations;
  if (visualObject.hasDefaultVariation) {
    defaultVariation = allVariations.emplace_back(CreateVariation(visualObject.defaultVariation));
  }
}

VisualObjectVariation& VisualObjectBehaviour::CreateVariation(const GraphicsSceneConfig::Variation& look) {
  auto& variation = gameObject().AddChild(look.name).AddComponent<VisualObjectVariation>();
  variation.Init(*this, look);
  return variation;
}

void VisualObjectBehaviour::DestroySelf() {
  variations.clear();
  Destroy(gameObject());
}

void VisualObjectBehaviour::Init(std::shared_ptr<RoomsBackend::RoomAccessor> roomAccessor) {
  visualObject.Init(std::move(roomAccessor));
}

void VisualObjectBehaviour::InitRuntimeData(const RoomConfig* roomConfig) {
  // Starts clean, so that a repeated call cannot keep an old override. Without a room config none
  // applies, not even the object's own.
  visualObjectOverride.reset();
  if (!roomConfig) return;
  const auto& info = visualObject.sceneObjectInfo;
  if (info.isVisualObjectOverriden) visualObjectOverride = info.objectOverride;

  const VisualObjectOverride* draft = roomConfig->GetObjectOverride(visualObject.name);
  // An unsaved draft wins over the object's own override, but only in developer mode.
  if (draft && !draft->isSettingSaved && Platform::current().isDeveloperMode()) visualObjectOverride = *draft;
}

Vec3 VisualObjectBehaviour::iconHandlePosition() const {
  return visualObject.iconHandlePosition +
         (visualObjectOverride ? visualObjectOverride->iconHandlePositionOffset : Vec3(0));
}

Vec3 VisualObjectBehaviour::iconHandleScale() const {
  return visualObjectOverride ? visualObjectOverride->iconHandlePositionScale : Vec3(1);
}

Quat VisualObjectBehaviour::iconHandleRotation() const {
  return visualObjectOverride ? Euler(visualObjectOverride->iconHandleRotation) : noRotation;
}

void VisualObjectBehaviour::SetVisualState() {
  // Null hides every look. That happens to an object not yet owned that has no default, and to an
  // owned one whose saved index names no variation.
  ShowVariation(visualObject.isOwned() ? activeVariation() : defaultVariation.get());
}

void VisualObjectBehaviour::ShowVariation(const VisualObjectVariation* shown) {
  int shownIndex = -1;
  for (int i = 0; i < std::ssize(allVariations); ++i) {
    if (allVariations[i] == shown) shownIndex = i;
    // Until the match is found shownIndex is -1, so earlier looks are switched off in the same
    // pass as later ones.
    allVariations[i]->SetActive(i == shownIndex);
  }
  // The mirror is given a position in allVariations, or -1 for nothing, so its looks must follow
  // the same order.
  if (characterBehaviour) characterBehaviour->ShowGlobalVariation(shownIndex);
}

void VisualObjectBehaviour::InitMarkers(const GameObject& markerTemplate) {
  if (isMarkersCreated || !isPlayerControlledObject()) return;
  isMarkersCreated = true;
  markersTransform = gameObject().AddChild("markers");
  // The parent is made even without dash lines, but starts inactive.
  SetMarkersActive(!visualObject.dashLines.empty());
  for (const ShapeGraphShape& dashLine : visualObject.dashLines) AddOutline(markerTemplate, dashLine);
}

void VisualObjectBehaviour::SetMarkersActive(bool active) { NXUtil::SetActive(markersTransform, active); }

VisualObjectVariation* VisualObjectBehaviour::VariationAt(int index) const {
  const auto* variation = ElementAt(variations, index);
  return variation ? variation->get() : nullptr;
}

void VisualObjectBehaviour::AddOutline(const GameObject& markerTemplate, const ShapeGraphShape& dashLine) {
  std::vector<Vec2> corners = dashLine.points;
  // The corners are assigned in one fixed direction round the shape, so a counter-clockwise
  // outline is turned about first. At least four points are needed, and further ones are ignored.
  if (dashLine.GetOrientation() == ShapeGraphShape::Orientation::CCW) std::ranges::reverse(corners);

  auto& outline = *markerTemplate.Instantiate(markersTransform).GetComponent<DistortedSprite>();
  outline.sortingSettings.order = visualObject.depthForMarkerLines();
  outline.SetBl({corners[0], 0});
  outline.SetTl({corners[1], 0});
  outline.SetTr({corners[2], 0});
  outline.SetBr({corners[3], 0});
  // Comes last, once the corners and the order are set.
  outline.CreateGeometry();
}

}  // namespace rivetta
