// The delivery stream's name, and whether developer mode sends its records or only logs them.
#pragma once

#include <string>

#include "app/singletons/AssetSingleton.h"

namespace rivetta {

struct AWSFirehoseAnalyticsConfig : AssetSingleton<AWSFirehoseAnalyticsConfig> {
  std::string kinesisFirehoseStreamName;
  bool sendEventsInEditor = false;

  RIVETTA_FIELDS(kinesisFirehoseStreamName, sendEventsInEditor)
};

}  // namespace rivetta
