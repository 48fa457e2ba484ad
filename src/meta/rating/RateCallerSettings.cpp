/*
 * Keeps the rating record in a local file and works out from it whether another request is due.
 * The number of showings doubles as the index of the current interval, and the methods that change
 * the record save it at once.
 */
#include "meta/rating/RateCallerSettings.h"

#include "engine/platform/DateTime.h"
#include "match3/model/level/Match3StagesDB.h"
#include "services/storage/FileIOChanges.h"
#include "services/storage/ProtoIO.h"

namespace rivetta {

void RateCallerSettings::UpdateData() {
  ReloadModel();
  FileIOChanges::instance().OnChange({*this, &RateCallerSettings::ReloadModel});
}

void RateCallerSettings::ReloadModel() {
  // A file that cannot be loaded counts as a player who was never asked.
  model =
      ProtoIO::LoadFromFileLocal<ProtoModels::AppRateDAO>(RateFilename).value_or(ProtoModels::AppRateDAO{});
}

void RateCallerSettings::Save() const { ProtoIO::SaveToFileCS(RateFilename, model); }

void RateCallerSettings::Reset() {
  // Only the dislike survives; the showings and the rated flag return to their defaults.
  model = {.userDoesNotLikeApp = model.userDoesNotLikeApp};
  Save();
}

const RateCallerSettings::RateIntervalConfig* RateCallerSettings::checkInterval() const {
  return timesShown() >= 0 && timesShown() < std::ssize(checkIntervals) ? &checkIntervals[timesShown()]
                                                                        : nullptr;
}

// With a minimum of 5, a last showing at 20 levels and a threshold of 24, the answer is no at 24
// and yes at 25.
bool RateCallerSettings::ShouldShow(int levelsPassed) const {
  return !model.userRatedApp && levelsPassed - model.stagesPassedSinceLastRate >= minStagesBetweenRates &&
         checkInterval() && checkInterval()->ShouldShow(levelsPassed);
}

void RateCallerSettings::OnDialogShow() {
  model.timestampWhenAskedForRate = DateTime::Now().ticks;
  ++model.timesRateShown;
  // Holds the total at the time of this showing, not a difference; `ShouldShow` does the
  // subtraction.
  model.stagesPassedSinceLastRate = NXMatch3::Match3StagesDB::instance()->passedStages();
  Save();
}

void RateCallerSettings::OnUserRated() {
  model.userRatedApp = true;
  Save();
}

void RateCallerSettings::OnUserNotLike() {
  model.userDoesNotLikeApp = true;
  Save();
}

}  // namespace rivetta
