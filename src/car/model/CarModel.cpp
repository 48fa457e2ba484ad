/*
 * Applies the rules that span a whole car, mostly by walking its lists of parts, hinges and
 * customizations. `InitForRuntime` ties these to the saved state, and after that ownership is read
 * through each part's `partInfo`. Selected variations are looked up by group name in `modelInfo`,
 * and the customizations for a tag are collected once and kept. The pulse is a routine that
 * `Update` steps each frame.
 */
#include "car/model/CarModel.h"

#include <algorithm>
#include <utility>

#include "app/helpers/NXUtil.h"
#include "car/authoring/CarModelColliders.h"
#include "car/hinges/PartHinge.h"
#include "car/model/CarModelPart.h"
#include "car/model/CarModelSubpart.h"
#include "car/model/SavedCar.h"
#include "car/variants/CarModelCustomization.h"
#include "engine/core/Frame.h"
#include "rooms/state/RoomsBackend.h"

namespace rivetta {

// With 3 of 8 parts fitted and `removeCompleted` 1, this gives 2 / 8 = 0.25, the progress before
// the latest part.
float CarModel::ProgressState::Progress(int removeCompleted) const {
  return InverseLerp(0, static_cast<float>(total), static_cast<float>(completed - removeCompleted));
}

// The order matters. Groups are registered before `modelInfo` is bound to the save, and parts are
// bound before the refresh, which asks them what is owned. The explode animation is set up last,
// with the hinges closed and the visibility settled.
void CarModel::InitForRuntime() {
  ReparentSubpartsToHinges();
  // A file holds a customization's group twice, and these must be one.
  for (CarModelCustomization* customization : customizations) {
    if (customization) customization->RegisterGroup(*this);
  }
  modelInfo.Init(roomBackend());
  InstantReturnToClosedPositionAllHinges();
  for (CarModelPart* part : parts) part->InitForRuntime(*this);
  RefreshVisibilityOnParts();
  NXUtil::Show(hinges);
  InitExplodeAnimation();
}

std::vector<CarModelPart*> CarModel::AvailablePartsAsTasks() const {
  std::vector<CarModelPart*> tasks;
  // Without the record of what was fitted, every part looks unfitted, and one bought could not be recorded.
  if (!RoomsBackend::canRecord()) return tasks;
  for (CarModelPart* part : parts) {
    const CarPartInfo& info = part->partInfo;
    if (!info.isDefault && !info.isOwned() && info.isUnlocked()) tasks.push_back(part);
  }
  return tasks;
}

// Default parts count on neither side: two default parts and five others, three of them owned,
// give 3 of 5.
CarModel::ProgressState CarModel::GetProgressState() const {
  ProgressState state;
  for (const CarModelPart* part : parts) {
    if (part->partInfo.isDefault) continue;
    ++state.total;
    if (part->partInfo.isOwned()) ++state.completed;
  }
  return state;
}

// A group without parts counts as complete. Default parts are not skipped here, so they must be
// owned as well.
bool CarModel::IsAllElementsPickedUpInGroup(int index) const {
  return std::ranges::all_of(parts, [index](const CarModelPart* part) {
    return part->partInfo.groupIndex != index || part->partInfo.isOwned();
  });
}

const std::shared_ptr<SavedCar>& CarModel::roomBackend() const {
  // Created on first use, which is why the field is mutable. The name is read just once, so
  // renaming the object later does not change where progress is saved.
  if (!saved) saved = std::make_shared<SavedCar>(gameObject().name);
  return saved;
}

bool CarModel::isIntroShown() const { return roomBackend()->isIntroShown(); }

void CarModel::SetIntroShown(bool shown) { roomBackend()->SetIntroShown(shown); }

bool CarModel::isPassed() const { return roomBackend()->isPassed(); }

void CarModel::SetPassed(bool passed) { roomBackend()->SetPassed(passed); }

void CarModel::RefreshVisibilityOnParts() {
  for (CarModelPart* part : parts) part->SetActiveIfOwned();
}

void CarModel::RefreshVariations() {
  for (CarModelPart* part : parts) {
    if (!part->partInfo.isBox) part->SetActiveIfOwned();
  }
}

// This only switches parts off. Bringing them back takes a later refresh.
void CarModel::RefreshVisibilityBasedOnPartBeingOpen(const CarModelPart& part) {
  for (CarModelPart* other : parts) {
    const PartList& hiders = other->partInfo.hideWhileOpening;
    const bool isInTheWay = std::ranges::any_of(hiders, [&](CarModelPart* hider) { return hider == &part; });
    if (other != &part && isInTheWay) other->SetActive(false);
  }
}

void CarModel::SetCollidersActive(bool active) { NXUtil::SetActive(colliders, active); }

void CarModel::ShowChnage() {
  // Replaces a pulse that is still running. The step right after it applies the first scale
  // without waiting for `Update`.
  animation = DoShowChange();
  animation.StepOrClear();
}

Routine CarModel::DoShowChange() {
  constexpr float swollenScale = 1.025f;
  const CarModelSubpart::BlinkSettings& blink = CarModelSubpart::blinkSettings();
  for (float time = 0; time <= blink.inDuration;) {
    time += frame::Seconds();
    const float blend = blink.moveCurve.Evaluate(InverseLerp(0, blink.inDuration, time));
    // Unclamped, so the curve may overshoot: a blend of 1.2 gives 1.025 - 0.025 * 1.2 = 0.995.
    gameObject().SetLocalScale(Vec3(LerpUnclamped(swollenScale, 1, blend)));
    co_await nextFrame;
  }
  // Ends on exactly 1 wherever the curve stopped. A car with another scale of its own would lose
  // it here.
  gameObject().SetLocalScale(Vec3(1));
}

// The first match in list order wins, and null means that the car has no such hinge.
PartHinge* CarModel::GetPartHinge(PartHingeType hingeType) const {
  for (PartHinge* hinge : hinges) {
    if (hinge && hinge->hingeType == hingeType) return hinge;
  }
  return nullptr;
}

DrivePart* CarModel::GetDrivePart(DrivePartType type) const {
  for (DrivePart* drivePart : driveParts) {
    if (drivePart && drivePart->drivePartType == type) return drivePart;
  }
  return nullptr;
}

void CarModel::InstantReturnToClosedPositionAllHinges() {
  for (PartHinge* hinge : hinges) {
    if (hinge) hinge->InstantReturnToClosedPosition();
  }
}

void CarModel::ReparentSubpartsToHinges() {
  // Runs once per car, however often it is called.
  if (std::exchange(isSubpartsReparented, true)) return;
  for (CarModelPart* part : parts) part->ReparentSubpartsToHinges();
}

int CarModel::SelectedIndexForVariantGroup(std::string_view groupName) const {
  const VariantGroup* group = modelInfo.GetVariantGroup(groupName);
  return group ? group->selectedVariationIndex() : 0;
}

const std::vector<Handle<CarModelCustomization>>& CarModel::CustomizationsForTag(const std::string& tag) {
  // An empty result is kept too, so customizations added after the first request for a tag are not
  // found. References handed out stay valid, since a map does not move its entries.
  const auto [entry, isNew] = customizationsForTagMap.try_emplace(tag);
  if (!isNew) return entry->second;
  for (CarModelCustomization* customization : customizations) {
    if (customization && customization->HasCustomizationForTag(tag))
      entry->second.emplace_back(customization);
  }
  return entry->second;
}

void CarModel::ApplyCustomizationToTag(const MeshMaterialTag& materialTag) {
  for (const CarModelCustomization* customization : CustomizationsForTag(materialTag.tagName)) {
    VariantGroup* group = modelInfo.GetVariantGroup(customization->groupName());
    if (!group) continue;
    // The index comes from the car's registered group, but the variation from the customization's
    // own copy, which holds its changes.
    const Variation* variation = customization->variantGroup->GetVariation(group->selectedVariationIndex());
    if (variation) variation->ApplyChangesToTag(materialTag, *group);
  }
}

std::vector<CarModelSubpart*> CarModel::AllOwnedSubpartsInVariantGroup(const VariantGroup& group) const {
  std::vector<CarModelSubpart*> found;
  if (group.skipAnimationOnChange) return found;
  for (const CarModelPart* part : parts) {
    if (!part->partInfo.isOwned()) continue;
    // A part that names the group pulses with all its subparts, even those without a variant for
    // it, except the excluded ones.
    const bool pulsesWhole = std::ranges::count(part->partInfo.animateChangeWithVariations, group.name) > 0;
    for (CarModelSubpart* subpart : part->subparts) {
      if (subpart->subpartInfo.excludeSelfFromAnimation) continue;
      if (pulsesWhole || subpart->HasVariantForGroup(group)) found.push_back(subpart);
    }
  }
  return found;
}

}  // namespace rivetta
