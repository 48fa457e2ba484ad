// The developer's settings: starting over, free stars, the download cache, and the way to the testers'
// screens.
#pragma once

#include <optional>
#include <string>

#include "app/navigation/UILayer.h"

namespace rivetta {

class SettingsScreen : public UILayer {
 public:
  Handle<GameObject> experimentsButton;
  Handle<GameObject> stagesSelectionButton;

  void Show();
  // Makes this a new install, as far as progress and analytics go.
  static void ResetGameProgress(const std::optional<std::string>& playerName = {});

  void ButtonCallback_ResetGameProgress();
  void ButtonCallback_ShowExperimentsScreen();
  void ButtonCallback_ShowStageSelectionScreen();
  void ButtonCallback_ShowDailyGifts();
  void ButtonCallback_ClearCache();
  void ButtonCallback_GiveStars();
  void ButtonCallback_ResetAndGiveStars();

 private:
  void OnEnable() override;
};

void LayOutSettingsScreen(GameObject& layer);

}  // namespace rivetta
