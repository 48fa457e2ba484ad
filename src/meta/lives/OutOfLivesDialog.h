// Counts down to the next life, and sells a refill of all that are missing; with too few coins it opens the
// shop.
#pragma once

#include <string>
#include <vector>

#include "app/helpers/VisualStyleSet.h"
#include "app/navigation/UILayer.h"
#include "engine/core/Signal.h"
#include "meta/lives/LivesPriceConfig.h"

namespace rivetta {

class Label;

class OutOfLivesDialog : public UILayer {
 public:
  Handle<Label> livesCountLabel;
  Handle<Label> timeCountLabel;
  Handle<Label> priceLabel;
  Handle<Label> coinsLabel;
  std::string priceFormat = "{0}";
  std::vector<Handle<GameObject>> widgetsToHide;
  VisualStyleSet noLivesStyle;
  VisualStyleSet someLivesStyle;
  VisualStyleSet fullLivesStyle;

  // Any callback may be empty. The first two fire at every update for as long as they apply, so they should
  // `Hide` the dialog; after a refill from no lives both fire, the second one first.
  void Show(const LivesPriceConfig::PriceConfig& price, Action allLivesRefilled, Action minLivesAvailable,
            Action hidden);
  // Pops whichever layer is on top, and then calls back.
  void Hide();
  void ButtonCallback_RefillLives();
  void OnGoBack(NavigationManager&) override { Hide(); }

 private:
  struct State {
    int lives = 0;
    float secsToNextLife = 0;

    static State Now();
  };

  void OnEnable() override { Init(); }
  void OnDisable() override { updateLivesEnum = {}; }
  void Update() override { updateLivesEnum.Step(); }
  void Init();
  Routine UpdateLives();
  void UpdateState();
  void UpdateVisuals();
  int missingLives() const;

  LivesPriceConfig::PriceConfig priceConfig;
  Action onAllLivesRefilled;
  Action onMinLivesAvailable;
  Action onHide;
  State initState;
  State currentState;
  Routine updateLivesEnum;
};

}  // namespace rivetta
