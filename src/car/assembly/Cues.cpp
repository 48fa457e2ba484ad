/*
 * Passes requests from the assembly steps to the car's camera and to the talking dialog. Both are
 * looked up afresh on each call and skipped when absent, so the steps need no checks of their own.
 */
#include "car/assembly/Cues.h"

#include "app/navigation/NavigationManager.h"
#include "car/assembly/Workbench.h"
#include "car/camera/CarCamera.h"
#include "car/catalogue/CarScene.h"
#include "rooms/talk/TalkingDialog.h"

namespace rivetta::cues {

CarCamera* CameraOf(const Workbench& screen) {
  return screen.scene() ? screen.scene()->camera.get() : nullptr;
}

void MoveCameraTo(const Workbench& screen, const std::string& viewName) {
  CarCamera* camera = CameraOf(screen);
  if (!camera) return;
  if (const auto view = camera->GetCarCamera(viewName)) camera->AnimateIntoSettings(view);
}

void SayFirstLine(const std::vector<std::string>& lines, TalkCharacter character) {
  auto* dialog = NavigationManager::Find<TalkingDialog>();
  // An empty list does not hide the dialog: a line that is already up stays until StopTalking.
  if (dialog && !lines.empty()) dialog->ShowSingleLine(lines.front(), character);
}

void StopTalking() {
  if (auto* dialog = NavigationManager::Find<TalkingDialog>()) dialog->Hide();
}

}  // namespace rivetta::cues
