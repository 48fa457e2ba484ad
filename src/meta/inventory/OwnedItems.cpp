/*
 * Keeps the whole list in memory and writes all of it at each save; a reload replaces it, along
 * with any change not yet saved. Owning a name means having an entry for it, whatever its count.
 */
#include "meta/inventory/OwnedItems.h"

#include <utility>

#include "engine/core/Log.h"
#include "services/storage/FileIOChanges.h"
#include "services/storage/NamedEntries.h"
#include "services/storage/ProtoIO.h"

namespace rivetta {

OwnedItems::OwnedItems(std::string filename) : OwnedItemsFilename(std::move(filename)) {
  ReloadModel();
  FileIOChanges::instance().OnChange({*this, &OwnedItems::ReloadModel});
}

void OwnedItems::ReloadModel() {
  const auto saved = ProtoIO::LoadFromFileLocal<ProtoModels::OwnedItemsDAO>(OwnedItemsFilename);
  ownedItems = saved.value_or(ProtoModels::OwnedItemsDAO{});
  // Also starts the file where there was none to read, since `saved` then gives way to an empty
  // list.
  if (ownedItems.ownedItems.empty()) Save();
}

bool OwnedItems::Save() const {
  return !isSavingSuspended && ProtoIO::SaveToFileCS(OwnedItemsFilename, ownedItems);
}

void OwnedItems::AddToOwned(std::string_view name, bool canStockpile) {
  log::Info("addToOwned");
  if (!canStockpile && isOwned(name)) return log::Info("addToOwned - cancelled");
  ownedItems.ownedItems.push_back({.name = std::string(name)});
  Save();
}

ProtoModels::OwnedItemDAO* OwnedItems::GetItemWithName(std::string_view name) {
  return FindNamed(ownedItems.ownedItems, name);
}

ProtoModels::OwnedItemDAO& OwnedItems::GetOrCreateItemWithName(std::string_view name) {
  // The helper gets this object as well, so that it can save an entry that it adds.
  return FindOrAddNamed(ownedItems.ownedItems, name, *this);
}

ProtoModels::UsedItemDAO& OwnedItems::GetOrCreateUsedItemWithName(std::string_view name) {
  return FindOrAddNamed(ownedItems.usedItems, name, *this);
}

}  // namespace rivetta
