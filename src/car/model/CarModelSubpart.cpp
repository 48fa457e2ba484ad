/*
 * Switches a piece on or off, moves its home when it goes under a hinge, and matches its look to
 * the selected variants. A selection belongs to a group of the car and not to the piece, so the
 * methods here find the group by name or through a variant and then read or set its index. A piece
 * follows a group through its variant children, through its list of modifications, or both.
 */
#include "car/model/CarModelSubpart.h"

#include <algorithm>

#include "app/helpers/NXUtil.h"
#include "car/catalogue/CarsDB.h"
#include "car/hinges/PartHinge.h"
#include "car/model/CarModel.h"
#include "car/model/CarModelPart.h"
#include "car/variants/SubpartVariant.h"

namespace rivetta {

const CarModelSubpart::Settings& CarModelSubpart::settings() {
  // Static, because a reference is returned and must outlive the call.
  static const Settings defaults;
  return CarsDB::instance() ? CarsDB::instance()->subpartInSettings : defaults;
}

const CarModelSubpart::BlinkSettings& CarModelSubpart::blinkSettings() {
  static const BlinkSettings defaults;
  return CarsDB::instance() ? CarsDB::instance()->subpartBlinkSettings : defaults;
}

// `part` and its `model` must both be set before this is called.
CarModel& CarModelSubpart::model() const { return *part->model; }

const std::string& CarModelSubpart::displayName() const {
  return NXUtil::HasText(subpartInfo.displayName) ? subpartInfo.displayName : gameObject().name;
}

Vec3 CarModelSubpart::buttonHandlePosition() const { return handleTransform().position(); }

void CarModelSubpart::ReparentToHingeIfNeeded() {
  // The drive part wins when a hinge is set too.
  if (subpartInfo.drivePart) {
    subpartInfo.drivePart->MakeMovableUnderHinge(*this);
  } else if (subpartInfo.hinge) {
    subpartInfo.hinge->MakeMovableUnderHinge(*this);
  } else {
    return;
  }
  // Home is kept in the parent's frame, so under a new parent the old numbers would mean another
  // place. Call this only while the piece sits at home, or its displaced position becomes the new
  // home.
  RecordHome();
}

void CarModelSubpart::RecordHome() {
  scaleAtStart = gameObject().localScale();
  localPositionAtStart = gameObject().localPosition();
}

void CarModelSubpart::Show(bool force) {
  // Without force, an old piece is switched off here, and its nuts with it.
  const bool active = force || !subpartInfo.removing;
  gameObject().SetActive(active);
  NXUtil::SetActive(nutTransforms, active);
  ShowActiveVariant();
  for (const VariantModification& modification : variantModifications) {
    const int selected = model().SelectedIndexForVariantGroup(modification.groupName);
    if (modification.IsApplicable(selected)) modification.Apply(false);
  }
}

void CarModelSubpart::Hide() { gameObject().SetActive(false); }

void CarModelSubpart::ShowActiveVariant() {
  for (SubpartVariant* variant : variants) variant->ShowIfInActiveVariant();
}

bool CarModelSubpart::HasVariantForGroup(const VariantGroup& group) const {
  return std::ranges::any_of(variants,
                             [&](SubpartVariant* it) { return it->info.groupName == group.name; }) ||
         std::ranges::count(variantModifications, group.name, &VariantModification::groupName) > 0;
}

bool CarModelSubpart::IsPartOfCustomization(const CarModelCustomization& customization) const {
  return std::ranges::any_of(variants,
                             [&](SubpartVariant* it) { return it->IsPartOfCustomization(customization); });
}

// Variants come before modifications, and names that lead to no group are passed over. Null lets
// PartCollider go on to ask the whole part.
VariantGroup* CarModelSubpart::firstVariantGroup() const {
  for (const SubpartVariant* variant : variants) {
    if (VariantGroup* group = variant->variantGroup()) return group;
  }
  for (const VariantModification& modification : variantModifications) {
    if (VariantGroup* group = model().modelInfo.GetVariantGroup(modification.groupName)) return group;
  }
  return nullptr;
}

// Groups are shared across the car, so going back to index 0 also changes the selection for other
// pieces that follow the same group.
void CarModelSubpart::ResetVariations() {
  const auto reset = [](VariantGroup* group) {
    if (group) group->SetSelectedVariationIndex(0);
  };
  for (const VariantModification& modification : variantModifications) {
    reset(model().modelInfo.GetVariantGroup(modification.groupName));
  }
  for (const SubpartVariant* variant : variants) reset(variant->variantGroup());
}

void CarModelSubpart::ApplyVariantModification(int selectedVariationIndex, bool useSharedMaterial) {
  for (const VariantModification& modification : variantModifications) {
    if (modification.IsApplicable(selectedVariationIndex)) modification.Apply(useSharedMaterial);
  }
}

// The two can run side by side: the pulse writes only the position, the opening only the rotation.
void CarModelSubpart::Update() {
  activeAnimation.Step();
  openAnimation.Step();
}

}  // namespace rivetta
