// A count of sessions and the time of the last exit, for whoever wants them. Its file holds no field, so both
// last for one run; delivery keeps a session number of its own.
#pragma once

#include <string_view>

#include "app/singletons/BehaviourSingleton.h"
#include "engine/platform/DateTime.h"
#include "messages/save/AnalyticsDAO.h"

namespace rivetta {

class AnalyticsSession : public BehaviourSingletonInit<AnalyticsSession> {
 public:
  static constexpr std::string_view fileName = "ans.bytes";

  ProtoModels::AnalyticsDAO model;

  void Init() override;
  void Save() const;

  void SetExited();
  float secondsTillExited() const;
  void IncSessionNum();
};

}  // namespace rivetta
