#include "services/storage/StoreTransaction.h"

#include <utility>

#include "engine/core/Log.h"
#include "services/storage/FileIOChanges.h"
#include "services/storage/NXFileIOPrefs.h"

namespace rivetta {
namespace {

// What the game holds of the dropped saves is put back as the store has it: as it was before them.
void PutBack() {
  try {
    FileIOChanges::instance().ReloadModels();
  } catch (const std::exception& error) {
    log::Warning("What the game holds is not read again after its saves were dropped: {}", error.what());
  }
}

}  // namespace

StoreTransaction::StoreTransaction() { NXFileIOPrefs::instance().BeginTransaction(); }

StoreTransaction::~StoreTransaction() {
  if (isEnded) return;
  try {
    Finish(std::uncaught_exceptions() > exceptionsBefore);
  } catch (...) {
    // Nothing leaves a destructor; the store has said what it could not do.
  }
}

bool StoreTransaction::End() { return Finish(false); }

void StoreTransaction::Abandon() { Finish(true); }

bool StoreTransaction::Finish(bool isAbandoned) {
  if (std::exchange(isEnded, true)) return true;
  const NXFileIOPrefs::FileNames dropped = NXFileIOPrefs::instance().EndTransaction(isAbandoned);
  // What failed may have changed a record that it did not get to save.
  if (isAbandoned || !dropped.empty()) PutBack();
  return dropped.empty();
}

bool StoreTransaction::isOpen() { return NXFileIOPrefs::instance().isInTransaction(); }

}  // namespace rivetta
