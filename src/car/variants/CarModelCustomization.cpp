/*
 * Decides when a customization may be shown, moves hinges while its panel is open, and ties its
 * variant group to a car. RegisterGroup sets the model that CanShow reads; without a model nothing
 * is shown. Opening the panel fills affectedHinges, and closing it reads that list to undo the
 * moves.
 */
#include "car/variants/CarModelCustomization.h"

#include <algorithm>

#include "car/authoring/Names.h"
#include "car/hinges/PartHinge.h"
#include "car/model/CarModel.h"
#include "car/model/CarModelPart.h"
#include "engine/core/Log.h"

namespace rivetta {

// Needs a group, which RegisterGroup makes sure of.
bool CarModelCustomization::HasCustomizationForTag(std::string_view tag) const {
  return std::ranges::any_of(variantGroup->variations,
                             [&](const Variation& it) { return it.HasCustomizationForTag(tag); });
}

bool CarModelCustomization::IsOfferedBy(const CarModelPart& part) const {
  return part.partInfo.customizationToShowAfterPurchase == this;
}

bool CarModelCustomization::Changes(const CarModelPart& part) const {
  return std::ranges::any_of(part.subparts,
                             [this](CarModelSubpart* it) { return it->IsPartOfCustomization(*this); });
}

bool CarModelCustomization::CanShow() const {
  if (!model) return false;
  if (alwaysShow || IsAnyOwned(showWhenPartActive)) return true;

  PartList offering, changed;
  for (CarModelPart* part : model->parts) {
    if (IsOfferedBy(*part)) offering.emplace_back(part);
    if (Changes(*part)) changed.emplace_back(part);
  }
  // Parts that are merely changed count only if no part offers this. If an unowned part offers it
  // and an owned one is changed by it, the answer is still no.
  return IsAnyOwned(offering.empty() ? changed : offering);
}

void CarModelCustomization::OnVariationPanelOpen() {
  affectedHinges.clear();
  const auto bringTo = [this](const std::vector<Handle<PartHinge>>& hinges, bool open) {
    for (PartHinge* hinge : hinges) {
      // A hinge already in the wanted position is left out of the list, so closing the panel does
      // not touch it either.
      if (!hinge || hinge->isOpen == open) continue;
      // Noted before the hinge moves, while isOpen still holds the position to return to.
      affectedHinges.push_back({hinge, hinge->isOpen});
      hinge->ChangeRotation();
    }
  };
  bringTo(openHingesWhileChoosing, true);
  bringTo(closeHingesWhileChoosing, false);
}

void CarModelCustomization::OnVariationPanelClose() {
  for (const auto& [hinge, wasOpen] : affectedHinges) {
    // A hinge may have gone since the panel opened, so its handle is checked again.
    if (hinge) wasOpen ? hinge->AnimateOpen() : hinge->AnimateClose();
  }
}

void CarModelCustomization::RegisterGroup(CarModel& car) {
  model = car;
  // An empty group stands in for a null one, because the name is written to it next.
  if (!variantGroup) variantGroup = std::make_shared<VariantGroup>();
  // The name has to be set before registering, which replaces groups by name.
  variantGroup->name = groupName_;
  car.modelInfo.Register(variantGroup);
}

void CarModelCustomization::InitFromEditor(CarModel& car) {
  if (groupName_.empty()) groupName_ = gameObject().name;
  RegisterGroup(car);
}

void CarModelCustomization::ImportHandlesFromChildren() {
  handles.clear();
  for (GameObject& child : gameObject().children()) {
    if (NameHas(child, "handle")) handles.emplace_back(child);
  }
}

void CarModelCustomization::Editor_ExplainWhatPartsAreActive() const {
  if (!model) return;
  for (const CarModelPart* part : model->parts) {
    if (IsOfferedBy(*part) || Changes(*part)) {
      log::Info("Part {} isOwned {}", part->gameObject().name, part->partInfo.isOwned());
    }
  }
}

}  // namespace rivetta
