// The view of one room object. It shows the look that the saved state calls for, keeps its mirror in the
// character space in step, and carries the dashed outlines that mark where it will go.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "rooms/layout/GraphicsSceneConfig.h"

namespace rivetta {

class CharacterVisualObjectBehaviour;
class VisualObjectVariation;
struct RoomConfig;

class VisualObjectBehaviour : public Component {
 public:
  GraphicsSceneConfig::VisualObject visualObject;
  std::vector<Handle<VisualObjectVariation>> variations;
  Handle<VisualObjectVariation> defaultVariation;
  // The variations, and then the default look.
  std::vector<Handle<VisualObjectVariation>> allVariations;
  Handle<CharacterVisualObjectBehaviour> characterBehaviour;
  bool isMarkersCreated = false;
  Handle<GameObject> markersTransform;  // the dashed outlines

  // Building

  void Init(const GraphicsSceneConfig::VisualObject& layoutObject);
  VisualObjectVariation& CreateVariation(const GraphicsSceneConfig::Variation& look);
  void DestroySelf();

  // Playing

  void Init(std::shared_ptr<RoomsBackend::RoomAccessor> roomAccessor);
  void InitRuntimeData(const RoomConfig* roomConfig);

  bool isPlayerControlledObject() const { return !variations.empty(); }
  bool hasDefaultVariation() const { return defaultVariation != nullptr; }
  // Null when the saved index names none.
  VisualObjectVariation* activeVariation() const { return VariationAt(visualObject.ownedVariationIndex()); }

  Vec3 iconHandlePosition() const;
  Vec3 iconHandleScale() const;
  Quat iconHandleRotation() const;

  void SetVisualState();
  void ShowVariationBehaviour(int variationIndex) { ShowVariation(VariationAt(variationIndex)); }
  void ShowVariation(const VisualObjectVariation* shown);
  void Hide() { ShowVariation(nullptr); }

  // Only the first call builds anything. The template carries a `DistortedSprite`.
  void InitMarkers(const GameObject& markerTemplate);
  void SetMarkersActive(bool active);

 private:
  VisualObjectVariation* VariationAt(int index) const;
  void AddOutline(const GameObject& markerTemplate, const ShapeGraphShape& dashLine);

  std::optional<VisualObjectOverride> visualObjectOverride;
};

}  // namespace rivetta
