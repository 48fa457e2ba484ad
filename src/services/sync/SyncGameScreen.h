// The progress bar that is shown while the cloud save talks to the backend. Each entry point pushes the
// screen and allows cloud sync from then on; the screen leaves the stack by itself.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace rivetta {

class Image;

class SyncGameScreen : public Component {
 public:
  Handle<Image> fillImage;

  // Waits four seconds at most. A later answer is still applied.
  void SynchronizeNow();
  // These tie the save to the account, synchronise, and say how that went.
  void LoginToFacebook(std::string userId);
  void LoginToApple(std::string userId);

 private:
  void Update() override { action.StepOrClear(); }

  void LoginWith(std::string facebookId, std::string appleId);
  void Begin(Routine flow);
  Routine DoSynchronizeNow();
  Routine DoLogin();

  Routine action;
};

void LayOutSyncGameScreen(GameObject& layer);

}  // namespace rivetta
