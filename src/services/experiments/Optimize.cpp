/*
 * Answers property lookups from `dataModel`, a working copy of the experiment data in the player
 * save. Init has to run first: it takes the definition, then either adopts the saved data or draws
 * a bucket and saves it. A lookup goes from each active experiment to the player's bucket in it,
 * to the variation for that bucket, and to the property there. Experiments with a bucket of their
 * own have it drawn and saved on the way, so even a getter can write the save.
 */
#include "services/experiments/Optimize.h"

#include <algorithm>
#include <utility>

#include "app/config/ConfigBase.h"
#include "engine/core/Random.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta::NXOptimize {
namespace {

int DrawBucket() { return random::Range(0, 100); }

ProtoModels::PlayerModel& playerSave() { return NXPlayerSettings::instance().model; }

}  // namespace

void Optimize::Init(ExperimentsDefinition definition) {
  experimentsDefinition = std::move(definition);
  // Saved data whose bucket was never drawn counts as absent: its entries are dropped and the Save
  // below writes over them.
  if (const auto& saved = playerSave().experiments; saved && saved->isUserBucketSet) {
    dataModel = *saved;
    return;
  }

  dataModel = {};
  const bool isNewSave = playerSave().version == ConfigBase::instance().initialPlayerVersion;
  // Init marks new users only in the run that draws the bucket. An experiment that joins the
  // definition later finds the bucket already saved, so Init returns above and leaves this player
  // unmarked for it.
  for (const Experiment& experiment : experimentsDefinition.experiments) {
    if (isNewSave && experiment.acceptsNewUsers) SetUserIsNewOnExperiment(experiment);
  }
  dataModel.userBucket = DrawBucket();
  dataModel.isUserBucketSet = true;
  Save();
}

std::vector<const Experiment*> Optimize::GetActiveExperiments() {
  std::vector<const Experiment*> active;
  for (const Experiment& experiment : experimentsDefinition.experiments) {
    if (experiment.IsActive(*this) && experiment.GetActiveVariation(GetUserBucket(experiment))) {
      active.push_back(&experiment);
    }
  }
  return active;
}

// The board asks in every step, so this makes no list of the active experiments.
const NamedProperty* Optimize::GetNamedProperty(std::string_view name) {
  // Begins with the default and lets each later match replace it. If the default is 1 and the
  // first and third active experiments give 2 and 3, the answer is 3; an active experiment without
  // the property changes nothing.
  const NamedProperty* latest = experimentsDefinition.defaultProperties.GetProperty(name);
  for (const Experiment& experiment : experimentsDefinition.experiments) {
    if (!experiment.IsActive(*this)) continue;
    const Variation* variation = experiment.GetActiveVariation(GetUserBucket(experiment));
    if (const NamedProperty* property = variation ? variation->GetProperty(name) : nullptr) latest = property;
  }
  return latest;
}

int Optimize::GetInt(std::string_view name, int defaultValue) {
  const NamedProperty* property = GetNamedProperty(name);
  // The caller's default stands in only for a missing property. One that is found is used whatever
  // its value.
  return property ? property->GetInt() : defaultValue;
}

bool Optimize::GetBool(std::string_view name, bool defaultValue) {
  const NamedProperty* property = GetNamedProperty(name);
  return property ? property->GetBool() : defaultValue;
}

std::string Optimize::GetString(std::string_view name, std::string_view defaultValue) {
  const NamedProperty* property = GetNamedProperty(name);
  return property ? property->GetString() : std::string(defaultValue);
}

int Optimize::GetUserBucket(const Experiment& experiment) {
  // These experiments share one bucket, so a player who drew 30 is at 30 in each of them.
  if (!experiment.useLocalBucket) return userBucket();
  if (const ExperimentData* known = GetExperimentData(experiment); known && known->isBucketSet) {
    return known->userBucket;
  }

  // A save that came from the cloud meanwhile may hold a bucket that another device drew.
  if (playerSave().experiments) dataModel = *playerSave().experiments;
  // Looked up only after the copy may have been replaced, since that can invalidate references
  // into the old list.
  ExperimentData& data = GetOrAddExperimentData(experiment);
  // An entry alone does not prove a bucket: SetUserIsNewOnExperiment also makes one, without
  // drawing. So the flag decides.
  if (data.isBucketSet) return data.userBucket;
  const int bucket = DrawBucket();
  data.userBucket = bucket;
  data.isBucketSet = true;
  Save();
  return bucket;
}

Optimize::ExperimentData* Optimize::GetExperimentData(const Experiment& experiment) {
  const auto found = std::ranges::find_if(
      dataModel.experiments, [&](const ExperimentData& data) { return data.guid == experiment.guid; });
  return found == dataModel.experiments.end() ? nullptr : &*found;
}

bool Optimize::IsNewUserOnExperiment(const Experiment& experiment) {
  const ExperimentData* data = GetExperimentData(experiment);
  return data && data->isNewUserOnExperiment;
}

void Optimize::SetUserIsNewOnExperiment(const Experiment& experiment) {
  GetOrAddExperimentData(experiment).isNewUserOnExperiment = true;
}

Optimize::ExperimentData& Optimize::GetOrAddExperimentData(const Experiment& experiment) {
  ExperimentData* data = GetExperimentData(experiment);
  // Reuses an entry with the same guid, because the search stops at the first match and would
  // never reach a second one.
  return data ? *data : dataModel.experiments.emplace_back(ExperimentData{.guid = experiment.guid});
}

void Optimize::Save() const {
  // Replaces all the experiment data in the save, so an entry that only the save holds would be
  // lost. That is why GetUserBucket loads the save's data before it adds a bucket.
  playerSave().experiments = dataModel;
  NXPlayerSettings::instance().Save();
}

}  // namespace rivetta::NXOptimize
