/*
 * Keeps the record in memory behind a shared pointer and writes it out whole on Save. Rooms,
 * objects and variant groups are found by name, and accessors then remember them by their index in
 * the vector, which stays right when an added entry moves the storage. Replace swaps in a new
 * record on a reload or reset, and accessors made before keep the old one alive.
 */
#include "rooms/state/RoomsBackend.h"

#include <utility>

#include "services/storage/FileIOChanges.h"
#include "services/storage/NXFileIOPrefs.h"
#include "services/storage/NamedEntries.h"
#include "services/storage/ProtoIO.h"

namespace rivetta {

namespace {

// Finds or makes the accessor for an entry that must lie inside the given vector, as its index
// comes from pointer arithmetic. For the third entry the index is 2: an empty cache grows to three
// slots, and slots 0 and 1 stay null until their entries are asked for.
template <class Cached, class Entry, class... Args>
std::shared_ptr<Cached> CachedAccessor(std::vector<std::shared_ptr<Cached>>& cache,
                                       const std::vector<Entry>& entries, const Entry& entry,
                                       Args&&... args) {
  const auto index = static_cast<std::size_t>(&entry - entries.data());
  if (cache.size() <= index) cache.resize(index + 1);
  if (!cache[index]) cache[index] = std::make_shared<Cached>(std::forward<Args>(args)..., index);
  return cache[index];
}

}  // namespace

void RoomsBackend::Init() {
  ReloadModel();
  FileIOChanges::instance().OnChange({*this, &RoomsBackend::ReloadModel});
}

void RoomsBackend::ReloadModel() {
  // A record that cannot be loaded becomes an empty one, so model_ is not null once this has run.
  Replace(ProtoIO::LoadFromFileLocal<RoomDecoration>(filename).value_or(RoomDecoration{}));
}

bool RoomsBackend::canRecord() { return !NXFileIOPrefs::instance().isHeld(filename); }

void RoomsBackend::Save() const { ProtoIO::SaveToFileCS(filename, *model_); }

void RoomsBackend::Reset() {
  // The argument is built from the old record before Replace drops it. Every field not named here
  // goes back to its default.
  Replace({.selectedRoomIndex = selectedRoomIndex()});
  Save();
}

void RoomsBackend::Replace(RoomDecoration record) {
  // A new object is made instead of assigning into the old one, because accessors tell that they
  // are out of date by comparing this pointer. The cache is cleared too, or GetRoom would go on
  // handing out accessors to the old record.
  model_ = std::make_shared<RoomDecoration>(std::move(record));
  roomAccessors.clear();
}

void RoomsBackend::SetSelectedRoomIndex(int index) {
  model_->selectedRoomIndex = index;
  Save();
}

std::shared_ptr<RoomsBackend::RoomAccessor> RoomsBackend::GetRoom(std::string_view roomName) {
  // The vector is passed by reference and its data pointer is read inside the call, after a new
  // room may have moved the storage, so the order in which the arguments are evaluated does not
  // matter.
  return CachedAccessor(roomAccessors, rooms(), GetOrCreateRoomModel(roomName), *this, model_);
}

RoomsBackend::Room* RoomsBackend::GetRoomModel(std::string_view roomName) const {
  return FindNamed(rooms(), roomName);
}

RoomsBackend::Room& RoomsBackend::GetOrCreateRoomModel(std::string_view roomName) {
  return FindOrAddNamed(rooms(), roomName, *this);
}

// Save writes the backend's current record, not the accessor's. Through an outdated accessor the
// flag would change only the discarded record and would not reach the disk.
void RoomsBackend::RoomAccessor::SetIsPassed(bool isPassed) const {
  room().isPassed = isPassed;
  Save();
}

void RoomsBackend::RoomAccessor::SetIsIntroShown(bool isShown) const {
  room().isIntroShown = isShown;
  Save();
}

auto RoomsBackend::RoomAccessor::CreateRenewedAccessor() const -> std::shared_ptr<RoomAccessor> {
  // The name is read from this accessor's own record, which may be the discarded one, and looked
  // up in the current record. After a reset that adds a fresh entry for the room.
  return roomsBackend->GetRoom(room().name.value_or(""));
}

auto RoomsBackend::RoomAccessor::GetVisualObject(std::string_view name)
    -> std::shared_ptr<VisualObjectAccessor> {
  // Only the base part of this accessor is copied into the new one: the backend, the record and
  // the room's index. An outdated room accessor therefore gives outdated object accessors.
  return CachedAccessor(visualObjectAccessors, visualObjects(), GetOrCreateVisualObjectModel(name), *this);
}

auto RoomsBackend::RoomAccessor::GetVariantGroup(std::string_view name)
    -> std::shared_ptr<VariantGroupAccessor> {
  return CachedAccessor(variantGroupAccessors, variantGroups(), GetOrCreateVariantGroupModel(name), *this);
}

auto RoomsBackend::RoomAccessor::GetOrCreateVisualObjectModel(std::string_view name) const -> VisualObject& {
  return FindOrAddNamed(visualObjects(), name, *this);
}

auto RoomsBackend::RoomAccessor::GetOrCreateVariantGroupModel(std::string_view name) const -> VariantGroup& {
  return FindOrAddNamed(variantGroups(), name, *this);
}

auto RoomsBackend::RoomAccessor::GetVisualObjectModel(std::string_view name) const -> VisualObject* {
  return FindNamed(visualObjects(), name);
}

auto RoomsBackend::RoomAccessor::GetVariantGroupModel(std::string_view name) const -> VariantGroup* {
  return FindNamed(variantGroups(), name);
}

bool RoomsBackend::RoomAccessor::IsOwned(std::string_view visualObjectName) const {
  const VisualObject* object = GetVisualObjectModel(visualObjectName);
  return object && object->isOwned;
}

auto RoomsBackend::VariantGroupAccessor::GetProperty(std::string_view name) const -> VariantGroup::Property* {
  return FindNamed(variantGroup().properties, name);
}

auto RoomsBackend::VariantGroupAccessor::GetOrCreateProperty(std::string_view name) const
    -> VariantGroup::Property& {
  return FindOrAddNamed(variantGroup().properties, name, *this);
}

}  // namespace rivetta
