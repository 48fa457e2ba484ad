// Decides when to ask for a rating, and remembers what came of it. Each interval allows one showing; a rating
// ends them all, but a "No" does not.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/singletons/AssetSingleton.h"
#include "engine/data/Fields.h"
#include "messages/save/AppRateDAO.h"

namespace rivetta {

class RateCallerSettings : public AssetSingleton<RateCallerSettings> {
 public:
  struct RateIntervalConfig {
    int levelsPassedThreshold = 0;
    RIVETTA_FIELDS(levelsPassedThreshold)

    bool ShouldShow(int levelsPassed) const { return levelsPassed >= levelsPassedThreshold; }
  };

  static constexpr std::string_view RateFilename = "internalRB.byte";

  int minStagesBetweenRates = 5;
  std::vector<RateIntervalConfig> checkIntervals;
  RIVETTA_FIELDS(minStagesBetweenRates, checkIntervals)

  ProtoModels::AppRateDAO model;

  void UpdateData() override;
  void ReloadModel();
  void Save() const;
  void Reset();

  int timesShown() const { return model.timesRateShown; }
  int64_t lastShownTime() const { return model.timestampWhenAskedForRate; }
  // Null once all are used.
  const RateIntervalConfig* checkInterval() const;
  bool ShouldShow(int levelsPassed) const;

  void OnDialogShow();
  void OnUserRated();
  void OnUserNotLike();
};

}  // namespace rivetta
