// The asset that holds the experiments.
#pragma once

#include "app/singletons/AssetSingleton.h"
#include "engine/data/Fields.h"
#include "services/experiments/ExperimentsDefinition.h"

namespace rivetta {

struct ExperimentDefinitionAssetStore : AssetSingleton<ExperimentDefinitionAssetStore> {
  // In place of the base's: the resource that the configuration names, or else the one named for this type;
  // or null.
  static const ExperimentDefinitionAssetStore* instance();

  NXOptimize::ExperimentsDefinition experimentsDefinition;

  RIVETTA_FIELDS(experimentsDefinition)
};

}  // namespace rivetta
