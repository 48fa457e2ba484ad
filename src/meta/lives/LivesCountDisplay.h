// A home screen's lives badge: the count, "Full", or the time until the next life or the end of free energy.
// It refreshes itself when shown and then once a second.
#pragma once

#include <vector>

#include "app/helpers/VisibilityHelper.h"
#include "app/helpers/VisualStyleSet.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Label;

class LivesCountDisplay : public Component {
 public:
  std::vector<Handle<GameObject>> widgetsToHide;
  VisualStyleSet livesCountStyle;
  VisualStyleSet infiniteEnergyCountStyle;
  VisualStyleSet fullLivesCountStyle;
  Handle<Label> livesText;
  Handle<Label> heartsLivesText;
  float regenerationIntervalSeconds = 1;

  void UpdateVisualy();

 private:
  void OnEnable() override { UpdateVisualy(); }
  void Update() override;
  // Goes on where it was when the badge was hidden.
  Routine CheckLivesRegeneration();

  VisibilityHelper visibility;
  Routine updateEnumerator;
};

}  // namespace rivetta
