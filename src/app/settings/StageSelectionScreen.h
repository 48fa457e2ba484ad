// Lets a tester choose the stage that is played next, by changing the count of passed stages.
#pragma once

#include <string>

#include "app/navigation/UILayer.h"

namespace rivetta {

class Label;

class StageSelectionScreen : public UILayer {
 public:
  Handle<Label> stageLabel;
  // Takes the stage's index, its level's name, that level's database and the difficulty.
  std::string stageNameFormat = "{0}: {1}";

  void Show();

  void ButtonCallback_OnLeft() { MoveBy(-1); }
  void ButtonCallback_OnRight() { MoveBy(1); }
  void ButtonCallback_OnBack();

 private:
  void OnEnable() override { RefreshLabel(); }

  void MoveBy(int stages);
  void RefreshLabel();
};

void LayOutStageSelectionScreen(GameObject& layer);

}  // namespace rivetta
