// Where the game asks for a property that an A/B experiment may set. With no experiments every answer is the
// asker's default.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/singletons/Singleton.h"
#include "services/experiments/Optimize.h"

namespace rivetta {

class NXAB : public SingletonInit<NXAB> {
 public:
  NXOptimize::Optimize optimize;

  static NXAB& instance();
  void Init() override;

  static int GetInt(std::string_view propertyName, int defaultValue) {
    return instance().optimize.GetInt(propertyName, defaultValue);
  }
  static bool GetBool(std::string_view propertyName, bool defaultValue) {
    return instance().optimize.GetBool(propertyName, defaultValue);
  }
  static std::string GetString(std::string_view propertyName, std::string_view defaultValue = {}) {
    return instance().optimize.GetString(propertyName, defaultValue);
  }
  static std::vector<const NXOptimize::Experiment*> GetActiveExperiments() {
    return instance().optimize.GetActiveExperiments();
  }
};

}  // namespace rivetta
