// Which parts were showing just before a purchase. A box that the purchase brings into view stays hidden
// until the part has been fitted.
#pragma once

#include <vector>

#include "car/model/CarModel.h"
#include "car/model/CarModelPart.h"

namespace rivetta {

struct PartsStatus {
  struct Status {
    Handle<CarModelPart> part;
    bool isShown = false;
  };

  std::vector<Status> statuses;

  void SaveFromModel(const CarModel* model) {
    statuses.clear();
    if (!model) return;
    for (CarModelPart* part : model->parts) statuses.push_back({part, part->isShowing()});
  }

  void HideAllInactiveBoxes() const {
    for (const auto& [part, isShown] : statuses) {
      if (part && !isShown && part->partInfo.isBox) part->SetActive(false);
    }
  }
};

}  // namespace rivetta
