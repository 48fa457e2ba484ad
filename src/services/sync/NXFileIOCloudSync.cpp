/*
 * Keeps one cloud-save engine per run, a component in the persistent scene whose class the
 * configuration picks when it is first asked for.
 */
#include "services/sync/NXFileIOCloudSync.h"

#include "app/Application.h"
#include "app/config/ConfigBase.h"
#include "app/singletons/PerRun.h"
#include "engine/scene/World.h"
#include "services/sync/NXCloudSyncFileIOSync.h"
#include "services/sync/NXSnapshotCloudSync.h"

namespace rivetta {
namespace {

PerRun<Handle<NXFileIOCloudSync>> engineOfTheRun;

NXFileIOCloudSync& AddConfiguredEngine(GameObject& object) {
  using enum ConfigBase::NXFileIOCloudSyncTypes;
  switch (ConfigBase::instance().cloudSyncType) {
    case NXCloudSync: return object.AddComponent<NXCloudSyncFileIOSync>();
    // The enumerator of the same name hides the class here, so the class is named in full.
    case NXSnapshotCloudSync: return object.AddComponent<rivetta::NXSnapshotCloudSync>();
    default: return object.AddComponent<NXFileIOCloudSync>();
  }
}

}  // namespace

NXFileIOCloudSync* NXFileIOCloudSync::instance() {
  Handle<NXFileIOCloudSync>& engine = *engineOfTheRun;
  // Shutdown only stops a new engine being made; one still there is returned.
  if (!engine && !Application::current().isShuttingDown()) {
    engine = AddConfiguredEngine(World::current().persistentScene().AddRoot("NXFileIOCloudSync"));
    // The handle is set first, so a call to instance() from within Init finds this engine and does
    // not make a second.
    engine->Init();
  }
  return engine;
}

}  // namespace rivetta
