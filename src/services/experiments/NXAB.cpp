#include "services/experiments/NXAB.h"

#include "services/experiments/ExperimentDefinitionAssetStore.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

NXAB& NXAB::instance() {
  // The save comes first. Loading it asks the experiments, which would otherwise be only half set up.
  NXPlayerSettings::instance();
  return SingletonInit::instance();
}

void NXAB::Init() {
  const auto* store = ExperimentDefinitionAssetStore::instance();
  optimize.Init(store ? store->experimentsDefinition : NXOptimize::ExperimentsDefinition{});
}

}  // namespace rivetta
