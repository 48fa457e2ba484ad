// The mode in which the player aims a hammer, laid over the level screen. The first press decides: on
// a cell it spends the hammer, anywhere else it cancels, and so does the end of the level. Each Show is
// answered exactly once.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "match3/game/boosters/PowerupType.h"

namespace rivetta {
class InputHandler;
class Label;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class HammerBooster;
class Match3Game;
class Slot;

struct PlacementCompleteArguments {
  bool isSuccess() const { return targetSlot != nullptr; }
  bool isCancel() const { return !isSuccess(); }

  HammerBooster* powerup = nullptr;
  Slot* targetSlot = nullptr;
};

class PowerupPlacementHandler : public Component {
 public:
  // What is shown while that kind of hammer is aimed.
  struct PowerupDefinition {
    PowerupType powerupType = PowerupType::Hammer;
    Handle<GameObject> container;
  };

  struct InitArguments {
    HammerBooster* powerup = nullptr;
    Handle<Match3Game> game;
    std::function<void(const PlacementCompleteArguments&)> onComplete;
  };

  void Show(InitArguments arguments);
  void Hide();

  // Its own, over the whole screen.
  Handle<InputHandler> inputHandler;
  std::vector<Handle<GameObject>> widgetsToHide;
  std::vector<PowerupDefinition> powerups;
  Handle<Label> descriptionLabel;

 private:
  void Update() override;
  void OnPress(Vec2 screenPoint);
  // Null cancels.
  void Complete(Slot* target);

  InitArguments initArguments;
  bool isActive = false;
};

}  // namespace rivetta::NXMatch3
