/*
 * Finds a stage by a linear search on its index and appends an otherwise empty entry when none
 * matches, which can move entries handed out earlier.
 */
#include "services/analytics/StagesAnalyticsDB.h"

#include <algorithm>

namespace rivetta {

StagesAnalyticsDB::StageData* StagesAnalyticsDB::GetStageData(int index) {
  const auto found = std::ranges::find(stages, index, &StageData::stageIndex);
  return found == stages.end() ? nullptr : &*found;
}

StagesAnalyticsDB::StageData& StagesAnalyticsDB::GetOrCreateStageData(int index) {
  StageData* existing = GetStageData(index);
  return existing ? *existing : stages.emplace_back(StageData{index});
}

}  // namespace rivetta
