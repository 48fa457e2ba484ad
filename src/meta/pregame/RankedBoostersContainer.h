// Shows the boosters that a winning streak has earned: one slot for each level of streak, of which one is
// seen.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "match3/model/level/BoosterConfig.h"

namespace rivetta {

class Image;

class RankedBoostersContainer : public Component {
 public:
  struct Booster {
    Handle<GameObject> container;
    std::vector<Handle<Image>> images{};

    void SetImages(const std::vector<NXMatch3::BoosterConfig>& earned) const;
  };

  std::vector<Booster> boosters;
  Handle<GameObject> mainContainer;

  // Level 0 hides the row.
  void Init(int rankLevel);
};

}  // namespace rivetta
