/*
 * Finds the asset by asking `resources` on each call, under the configured name before the fixed
 * one; no result is kept here.
 */
#include "services/experiments/ExperimentDefinitionAssetStore.h"

#include "app/config/ConfigBase.h"
#include "engine/assets/Resources.h"

namespace rivetta {

const ExperimentDefinitionAssetStore* ExperimentDefinitionAssetStore::instance() {
  const auto* named =
      resources::Load<ExperimentDefinitionAssetStore>(ConfigBase::instance().experimentsResourceName);
  return named ? named : resources::Load<ExperimentDefinitionAssetStore>("ExperimentDefinitionAssetStore");
}

}  // namespace rivetta
