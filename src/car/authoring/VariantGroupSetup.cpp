/*
 * Registers a named variant group with the car and lends that name to objects below it.
 */
#include "car/authoring/VariantGroupSetup.h"

#include "app/helpers/NXUtil.h"
#include "car/model/CarModel.h"
#include "engine/core/Log.h"

namespace rivetta {

void VariantGroupSetup::Apply() {
  if (!settings || !NXUtil::HasText(settings->name)) {
    return log::Error("VARIANT GROUP NAME EMPTY {}", gameObject().name);
  }
  // The pointer itself is handed over, and without a car above nothing happens.
  if (auto* car = gameObject().GetComponentInParent<CarModel>()) car->modelInfo.Register(settings);
}

std::string VariantGroupSetup::GroupNameAt(const GameObject& object, const std::string& ownName) {
  // Only the nearest setup counts: if it has no settings, the search does not go further up.
  const auto* nearest = object.GetComponentInParent<VariantGroupSetup>();
  return NXUtil::HasText(ownName) || !nearest || !nearest->settings ? ownName : nearest->settings->name;
}

}  // namespace rivetta
