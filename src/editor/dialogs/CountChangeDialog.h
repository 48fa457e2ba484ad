// Asks for a small number beside a point of the board. There is no cancel: closing it reports what it shows.
#pragma once

#include <functional>
#include <string>

#include "app/navigation/NavigationManager.h"

namespace rivetta {
class Label;
}

namespace rivetta::NXMatch3 {

class CountChangeDialog : public Component {
 public:
  struct InitArgs {
    int count = 0;
    std::string title;
    std::function<void(int)> onComplete;
    int min = 0;
    int max = 5;
    Vec3 worldPositionToAttachTo{0};
  };

  Handle<Label> titleLabel, countLabel;
  Handle<GameObject> dialogContainer;

  static CountChangeDialog* instance() { return NavigationManager::Find<CountChangeDialog>(); }

  void Show(InitArgs args);
  void SetCurrentCount(int count);
  void ButtonCallback_OnAdd() { SetCurrentCount(currentCount + 1); }
  void ButtonCallback_OnSubtract() { SetCurrentCount(currentCount - 1); }
  void ButtonCallback_OnExit();

 private:
  InitArgs initArgs;
  int currentCount = 0;
};

}  // namespace rivetta::NXMatch3
