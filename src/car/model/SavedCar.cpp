/*
 * Reads and writes one car's progress, ownership and choices in the rooms backend. Every access
 * goes through the accessor's `room()`, which first replaces a stale accessor, so no reference
 * into the record is kept between calls. Setters change the record and then save the room.
 */
#include "car/model/SavedCar.h"

#include "rooms/state/RoomsBackend.h"

namespace rivetta {

struct SavedCar::Accessor {
  RoomsBackend::RoomAccessor& room() {
    // Tested on each access, since the record may have been reloaded after the last one.
    if (kept->needsToBeRenewed()) kept = kept->CreateRenewedAccessor();
    return *kept;
  }
  RoomsBackend::VisualObject& Part(const std::string& name) {
    return room().GetVisualObject(name)->visualObject();
  }
  RoomsBackend::VariantGroupAccessor& Group(const std::string& name) { return *room().GetVariantGroup(name); }

  std::shared_ptr<RoomsBackend::RoomAccessor> kept;
};

// Accessor has no constructor, so the room is passed straight to its one data member.
SavedCar::SavedCar(const std::string& carName)
    : backendAccessor(std::make_unique<Accessor>(RoomsBackend::instance().GetRoom(carName))) {}

// Defined here because unique_ptr can delete an Accessor only where the type is complete.
SavedCar::~SavedCar() = default;

bool SavedCar::isPassed() { return backendAccessor->room().isPassed(); }

void SavedCar::SetPassed(bool passed) { backendAccessor->room().SetIsPassed(passed); }

bool SavedCar::isIntroShown() { return backendAccessor->room().isIntroShown(); }

void SavedCar::SetIntroShown(bool shown) { backendAccessor->room().SetIsIntroShown(shown); }

bool SavedCar::IsOwned(const std::string& part) { return backendAccessor->Part(part).isOwned; }

void SavedCar::SetOwned(const std::string& part, bool owned) {
  backendAccessor->Part(part).isOwned = owned;
  backendAccessor->room().Save();
}

void SavedCar::SetPartVariation(const std::string& part, int index) {
  backendAccessor->Part(part).selectedVariationIndex = index;
  backendAccessor->room().Save();
}

int SavedCar::SelectedVariation(const std::string& group) {
  return backendAccessor->Group(group).variantGroup().selectedVariationIndex;
}

void SavedCar::SelectVariation(const std::string& group, int index) {
  backendAccessor->Group(group).variantGroup().selectedVariationIndex = index;
  backendAccessor->room().Save();
}

std::optional<SavedCar::ChosenColor> SavedCar::GetColor(const std::string& group,
                                                        const std::string& colorName) {
  const auto* property = backendAccessor->Group(group).GetProperty(colorName);
  // Reading a color doesn't create it, unlike SetColor, so the caller can tell that none was
  // chosen.
  if (!property) return std::nullopt;
  return ChosenColor{property->index, {property->f1, property->f2, property->f3, property->f4}};
}

void SavedCar::SetColor(const std::string& group, const std::string& colorName, ChosenColor chosen) {
  auto& property = backendAccessor->Group(group).GetOrCreateProperty(colorName);
  property.index = chosen.index;
  property.f1 = chosen.color.r;
  property.f2 = chosen.color.g;
  property.f3 = chosen.color.b;
  property.f4 = chosen.color.a;
  // One save after all five fields, so index and color are stored together.
  backendAccessor->room().Save();
}

}  // namespace rivetta
