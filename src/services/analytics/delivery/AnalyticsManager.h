// Where the analytics client hands its records. This base drops them.
#pragma once

namespace rivetta {

class CustomEvent;

class AnalyticsManager {
 public:
  virtual ~AnalyticsManager() = default;

  virtual void RecordEvent(const CustomEvent&) {}
  virtual void OnDisable() {}
  virtual void OnUpdate() {}
};

}  // namespace rivetta
