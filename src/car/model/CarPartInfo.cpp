/*
 * Works out from the designer's data and the save whether a part is owned, whether it can be built
 * yet and what it costs. InitForRuntime has to come first: until then only visible default parts
 * count as owned, and the setters do nothing.
 */
#include "car/model/CarPartInfo.h"

#include <algorithm>
#include <utility>

#include "app/config/ConfigBase.h"
#include "app/helpers/NXUtil.h"
#include "car/model/CarModel.h"
#include "car/model/CarModelPart.h"
#include "car/model/SavedCar.h"
#include "car/variants/CarModelCustomization.h"

namespace rivetta {

bool IsAnyOwned(const PartList& parts) {
  return std::ranges::any_of(parts, [](CarModelPart* part) { return part && part->partInfo.isOwned(); });
}

// An empty list counts as all owned, so a part without prerequisites passes.
bool AreAllOwned(const PartList& parts) {
  return std::ranges::all_of(parts, [](CarModelPart* part) { return !part || part->partInfo.isOwned(); });
}

void CarPartInfo::InitForRuntime(CarModel& car, std::shared_ptr<SavedCar> backend) {
  carModel = car;
  saved = std::move(backend);
}

const std::string& CarPartInfo::displayName() const {
  return NXUtil::HasText(displayName_) ? displayName_ : name;
}

bool CarPartInfo::hasSomethingToSay() const { return NXUtil::HasText(thingToSay); }

SingleCurrencyPrice CarPartInfo::currencyPrice() const {
  const CurrencyType currency = ConfigBase::instance().carPartsCurrencyType();
  return {.cost = currency == CurrencyType::ruby ? rubyPrice : price, .currency = currency};
}

std::vector<std::string> CarPartInfo::variantGroupsToShowAfterPurchase() const {
  std::vector<std::string> names;
  // This one goes first, since the groups are offered in list order.
  if (customizationToShowAfterPurchase) names.push_back(customizationToShowAfterPurchase->groupName());
  for (const CarModelCustomization* other : otherCustomizationsAfterPurchase) {
    if (other) names.push_back(other->groupName());
  }
  return names;
}

bool CarPartInfo::isUnlocked() const {
  if (!AreAllOwned(mustBuildFirst)) return false;
  // Group 0 has nothing before it. Group 2 needs group 1 complete, and stays locked while no car
  // is set.
  return groupIndex < 1 || (carModel && carModel->IsAllElementsPickedUpInGroup(groupIndex - 1));
}

// A hidden default part is owned only if the save says so.
bool CarPartInfo::isOwned() const { return (isDefault && !isHidden) || (saved && saved->IsOwned(name)); }

void CarPartInfo::SetOwned(bool owned) {
  if (saved) saved->SetOwned(name, owned);
}

void CarPartInfo::SetSelectedVariation(int index) {
  if (saved) saved->SetPartVariation(name, index);
}

}  // namespace rivetta
