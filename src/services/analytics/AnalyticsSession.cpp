/*
 * Keeps a small session model, which Init fills and which SetExited and IncSessionNum save as soon
 * as they have changed it.
 */
#include "services/analytics/AnalyticsSession.h"

#include "services/storage/NXPlayerSettings.h"
#include "services/storage/ProtoIO.h"

namespace rivetta {

void AnalyticsSession::Init() {
  if (const auto saved = ProtoIO::LoadFromFile<ProtoModels::AnalyticsDAO>(fileName)) {
    model = *saved;
  } else {
    // Without a saved model the version is taken from the player's settings, so these have to be
    // available by then.
    model.version = NXPlayerSettings::instance().model.version;
  }
}

void AnalyticsSession::Save() const { ProtoIO::SaveToFile(fileName, model); }

void AnalyticsSession::SetExited() {
  model.lastTimeWhenExited = DateTime::UtcNow().ticks;
  Save();
}

float AnalyticsSession::secondsTillExited() const {
  return static_cast<float>(TotalSeconds(DateTime::UtcNow() - DateTime{model.lastTimeWhenExited}));
}

void AnalyticsSession::IncSessionNum() {
  ++model.sessionNum;
  Save();
}

}  // namespace rivetta
