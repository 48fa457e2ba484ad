/*
 * Keeps the asset for the run once it has loaded, and reads the rooms from the file that it names
 * on first use and on every reload; a missing or empty list is started afresh.
 */
#include "meta/inventory/InventoryDB.h"

#include "app/singletons/PerRun.h"
#include "engine/assets/Resources.h"
#include "services/storage/FileIOChanges.h"
#include "services/storage/ProtoIO.h"

namespace rivetta {

namespace {

PerRun<InventoryDB*> loadedInventoryDB;

}  // namespace

InventoryDB* InventoryDB::instance() {
  InventoryDB*& loaded = *loadedInventoryDB;
  if (loaded) return loaded;
  loaded = resources::Load<InventoryDB>("InventoryDB");
  if (loaded) FileIOChanges::instance().OnChange({*loaded, &InventoryDB::ReloadModel});
  return loaded;
}

ProtoModels::DecoratingRooms& InventoryDB::model() {
  if (!model_) ReloadModel();
  return *model_;
}

void InventoryDB::ReloadModel() {
  model_ = ProtoIO::LoadFromFileLocal<ProtoModels::DecoratingRooms>(filename);
  if (!model_ || model_->rooms.empty()) ResetAll();
}

void InventoryDB::ResetAll() {
  // Filled before the save: `SaveModel` calls `model()`, which with nothing held would go through
  // `ReloadModel` back to here.
  model_.emplace();
  SaveModel();
}

void InventoryDB::SaveModel() { ProtoIO::SaveToFileCS(filename, model()); }

}  // namespace rivetta
