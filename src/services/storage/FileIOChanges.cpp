/*
 * From `Init` on, listens to the notification bus and runs the registered reloads when the
 * conflict message arrives; other messages are ignored.
 */
#include "services/storage/FileIOChanges.h"

#include <exception>

#include "app/bus/NXNotificationCenter.h"
#include "engine/core/Log.h"

namespace rivetta {

void FileIOChanges::Init() {
  if (auto* bus = NXNotificationCenter::instance()) bus->onMessage.Add({*this, &FileIOChanges::OnMessage});
}

void FileIOChanges::OnChange(const OnDataChangedDelegate& reload) {
  // Removed first, so that an owner that registers twice still reloads once.
  onDataChanged.Remove(reload);
  onDataChanged.Add(reload);
}

void FileIOChanges::OnMessage(std::string_view message) {
  if (message == conflictResolvedMessage) ReloadModels();
}

void FileIOChanges::ReloadModels() const {
  log::Info("Reload Models");
  // Goes over a snapshot, so that a reload may itself call `OnChange`.
  for (const OnDataChangedDelegate& reload : onDataChanged.Snapshot()) {
    try {
      reload();
    } catch (const std::exception& error) {
      log::Error("A model failed to reload: {}", error.what());
    }
  }
}

}  // namespace rivetta
