// Decides which variation of each experiment this player gets. Buckets are drawn once and kept in the player
// save. It works on its own copy of them, so replacing the save changes no answer before the next start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "messages/save/ExperimentsData.h"
#include "services/experiments/ExperimentsDefinition.h"

namespace rivetta::NXOptimize {

class Optimize {
 public:
  using ExperimentData = ProtoModels::ExperimentsData::ExperimentData;

  // Draws the player's bucket when the save has none.
  void Init(ExperimentsDefinition definition);

  // In the order of the definition. Each has a variation for `GetUserBucket`: one that is set up so that it
  // has none is left out.
  std::vector<const Experiment*> GetActiveExperiments();

  // From the last active experiment that has it, or else from the default properties; or null.
  const NamedProperty* GetNamedProperty(std::string_view name);
  int GetInt(std::string_view name, int defaultValue);
  bool GetBool(std::string_view name, bool defaultValue);
  std::string GetString(std::string_view name, std::string_view defaultValue);

  int userBucket() const { return dataModel.userBucket; }
  // An experiment with a bucket of its own draws it at the first question.
  int GetUserBucket(const Experiment& experiment);

  // Null when there is none. Good until the next call that may add an entry.
  ExperimentData* GetExperimentData(const Experiment& experiment);
  bool IsNewUserOnExperiment(const Experiment& experiment);
  void SetUserIsNewOnExperiment(const Experiment& experiment);

 private:
  ExperimentData& GetOrAddExperimentData(const Experiment& experiment);
  void Save() const;

  ExperimentsDefinition experimentsDefinition;
  ProtoModels::ExperimentsData dataModel;
};

}  // namespace rivetta::NXOptimize
