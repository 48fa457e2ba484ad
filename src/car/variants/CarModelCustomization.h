// A place on the car that offers one variant group through world buttons, and swings hinges out of the way
// while the player chooses.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "car/model/CarPartInfo.h"
#include "car/variants/VariantGroup.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace rivetta {

class CarModelCustomization : public Component {
 public:
  bool alwaysShow = false;
  PartList showWhenPartActive;
  std::shared_ptr<VariantGroup> variantGroup = std::make_shared<VariantGroup>();
  std::vector<Handle<PartHinge>> openHingesWhileChoosing;
  std::vector<Handle<PartHinge>> closeHingesWhileChoosing;
  SpritePtr sprite;
  std::vector<Handle<GameObject>> handles;
  bool alwaysShowHandle = false;
  std::string groupName_;
  bool changeButtonScale = false;
  float minScale = 3;
  float minDistance = 2;
  Handle<CarModel> model;
  RIVETTA_FIELDS(alwaysShow, showWhenPartActive, variantGroup, openHingesWhileChoosing,
                 closeHingesWhileChoosing, sprite, handles, alwaysShowHandle, groupName_, changeButtonScale,
                 minScale, minDistance, model)

  const std::string& groupName() const { return groupName_; }
  bool HasCustomizationForTag(std::string_view tag) const;

  // Whether its buttons may show: once a part that offers it is owned or, with no such part, one that it
  // changes.
  bool CanShow() const;

  void OnVariationPanelOpen();
  // Puts back the hinges that the opening moved.
  void OnVariationPanelClose();

  // Makes its own group the one that the car knows by that name.
  void RegisterGroup(CarModel& car);

  // Authoring

  void InitFromEditor(CarModel& car);
  void ImportHandlesFromChildren();
  void Editor_ExplainWhatPartsAreActive() const;

 private:
  struct Hingestate {
    Handle<PartHinge> hinge;
    bool isOpen = false;
  };

  bool IsOfferedBy(const CarModelPart& part) const;
  bool Changes(const CarModelPart& part) const;

  std::vector<Hingestate> affectedHinges;
};

}  // namespace rivetta
