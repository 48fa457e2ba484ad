/*
 * Decides whether a part may show and passes changes on to its subparts. Visibility depends on the
 * part being owned and on the state of other parts, which are asked in turn through `isShowing`.
 * Subparts may hang from hinges instead of the part, so showing, hiding and moving go through the
 * `subparts` list and not through the scene tree.
 */
#include "car/model/CarModelPart.h"

#include <algorithm>
#include <utility>

#include "app/helpers/NXUtil.h"
#include "car/explode/ExplodeSlider.h"
#include "car/model/CarModel.h"
#include "car/model/CarModelSubpart.h"
#include "car/variants/SubpartVariant.h"

namespace rivetta {
namespace {

// Takes a plain function pointer, so the tests passed in cannot capture anything. The result keeps
// the order of `subparts`.
std::vector<CarModelSubpart*> SubpartsThat(const CarModelPart& part, bool (*test)(const CarModelSubpart&)) {
  std::vector<CarModelSubpart*> found;
  for (CarModelSubpart* subpart : part.subparts) {
    if (test(*subpart)) found.push_back(subpart);
  }
  return found;
}

// Some rules ask whether another part is showing, others just whether it is owned or unlocked.
// `isShown` need not skip the part itself, because `isShowing` answers false for a part that is
// still being decided.
bool DoOtherPartsLetItShow(const CarModelPart& part) {
  const auto isHidden = [&](CarModelPart* other) { return other && other != &part && !other->isShowing(); };
  const auto isShown = [](CarModelPart* other) { return other && other->isShowing(); };
  const auto isLocked = [](CarModelPart* other) { return other && !other->partInfo.isUnlocked(); };

  const CarPartInfo& info = part.partInfo;
  return std::ranges::none_of(info.hideWhenNotActive, isHidden) &&
         std::ranges::none_of(info.hideWhenAnyShowing, isShown) && !IsAnyOwned(info.hideWhenAnyActive) &&
         std::ranges::none_of(info.showOnlyWhenUnlocked, isLocked) && AreAllOwned(info.showOnlyWhenActive);
}

}  // namespace

// The links to owners are set again, so that no downloaded file can leave one out.
void CarModelPart::InitForRuntime(CarModel& car) {
  model = car;
  for (CarModelSubpart* subpart : subparts) {
    subpart->part = this;
    for (SubpartVariant* variant : subpart->variants) variant->subpart = subpart;
  }
  partInfo.InitForRuntime(car, car.roomBackend());
}

void CarModelPart::ResetModel() {
  partInfo.SetOwned(false);
  partInfo.SetSelectedVariation(0);
  for (CarModelSubpart* subpart : subparts) subpart->ResetVariations();
}

bool CarModelPart::isShowing() const {
  // The flag stops parts that refer to each other from recursing forever. If A and B each hide
  // without the other, A asks B, B asks A and gets false, so both stay hidden. Ownership is tested
  // first, so an early return for an unowned part never leaves the flag set.
  if (!partInfo.isOwned() || std::exchange(isDecidingVisibility, true)) return false;
  const bool shows = DoOtherPartsLetItShow(*this);
  isDecidingVisibility = false;
  return shows;
}

// Each subpart is switched by itself, since one on a hinge is no longer a child.
void CarModelPart::SetActive(bool active) {
  gameObject().SetActive(active);
  // The false does not mean hidden: this is the call that brings up the subparts of an active
  // part. `ShowSubpartsIfRemoving` passes true for those marked as removing.
  for (CarModelSubpart* subpart : subparts) subpart->Show(false);
  if (!active) HideSubparts();
  NXUtil::SetActive(colliderRoot, active);
}

void CarModelPart::HideSubparts() { NXUtil::Hide(subparts); }

void CarModelPart::ShowSubpartsIfRemoving() {
  for (CarModelSubpart* subpart : subparts) {
    if (subpart->subpartInfo.removing) subpart->Show(true);
  }
}

std::vector<CarModelSubpart*> CarModelPart::subpartsWithInteraction() const {
  return SubpartsThat(*this, [](const auto& subpart) { return subpart.subpartInfo.rotateSettings.enabled; });
}

std::vector<CarModelSubpart*> CarModelPart::subpartsWithInfoBoxes() const {
  return SubpartsThat(*this, [](const auto& subpart) { return !subpart.subpartInfo.infoBoxes.empty(); });
}

std::vector<CarModelSubpart*> CarModelPart::subpartsWithVariantHandles() const {
  return SubpartsThat(*this, [](const auto& subpart) { return subpart.variantHandle.get() != nullptr; });
}

VariantGroup* CarModelPart::firstVariantGroup() const {
  for (const CarModelSubpart* subpart : subparts) {
    if (VariantGroup* group = subpart->firstVariantGroup()) return group;
  }
  return nullptr;
}

// Falls back to the part's own position when no handle was placed.
Vec3 CarModelPart::buttonHandlePosition() const {
  return (buttonHandleTransform ? *buttonHandleTransform : gameObject()).position();
}

// Adds the first subpart's offset: a handle at (1, 0, 2) and an offset of (0, 1, 0) give (1, 1,
// 2). Without subparts it equals the button's position, so the two points give no direction.
Vec3 CarModelPart::directionHandlePosition() const {
  return buttonHandlePosition() + (subparts.empty() ? Vec3{} : subparts.front()->subpartInfo.offset);
}

void CarModelPart::SetExplodeOffset(float nTime) {
  // The collider goes off as soon as the car starts to come apart, at 0.2 for instance, and
  // returns at 0 only if the part shows. The subparts are moved either way.
  NXUtil::SetActive(colliderRoot, nTime <= 0 && isShowing());
  for (CarModelSubpart* subpart : subparts) {
    subpart->SetExplodeOffset(nTime, ExplodeSlider::settings().distanceFromCenter);
  }
}

// Has no guard of its own against repeats; `CarModel` makes sure that its call happens once.
void CarModelPart::ReparentSubpartsToHinges() {
  for (CarModelSubpart* subpart : subparts) subpart->ReparentToHingeIfNeeded();
}

}  // namespace rivetta
