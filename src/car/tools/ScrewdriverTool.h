// Turns a finger held on the 3-D view into work: while it is shown and pressed, it calls the step's action
// every frame and keeps the tool's sound going. It also makes and keeps the drill and the welder.
#pragma once

#include <functional>

#include "app/sound/SFXType.h"
#include "engine/scene/Component.h"

namespace rivetta {

class CarScene;
class DrillModel;
class InputHandler;
struct LoopSoundFxClip;

class ScrewdriverTool : public Component {
 public:
  struct PressArguments {
    bool isPressed = false;
  };

  struct InitArguments {
    std::function<void(PressArguments)> onPress{};
    Handle<InputHandler> inputHandler{};
    Handle<CarScene> carScene{};
    LoopSFXType soundType = LoopSFXType::None;
  };

  Handle<GameObject> buttonTransform;
  Handle<GameObject> drillModelTemplate;
  Handle<GameObject> welderModelTemplate;

  // A finger that is already down does not count until it presses again.
  void Init(InitArguments arguments);
  void Hide();
  bool isPressed() const;

  // They live in the car's scene, and are made again once that has gone. Null without a template.
  DrillModel* GetDrillModel(CarScene& carScene);
  DrillModel* GetWelderModel(CarScene& carScene);

  // For work that goes on by itself while the tool is hidden.
  void StartPlaySound();
  void StopPlaySound();

  void Callback_OnDown() {}
  void Callback_OnUp() {}

 private:
  void Update() override;

  InitArguments initArguments;
  Handle<DrillModel> drillModel_;
  Handle<DrillModel> welderModel_;
  Handle<LoopSoundFxClip> sound;  // that of the current step; none for a step without one
};

// Hidden, with the templates of its models.
ScrewdriverTool& AddScrewdriverTool(GameObject& parent);

}  // namespace rivetta
