// The column of powerup buttons beside the board, one for each entry of the catalogue. It shows the inventory
// as it was when the panel was last refreshed or shown.
#pragma once

#include <vector>

#include "app/helpers/ComponentPool.h"

namespace rivetta::NXMatch3 {

class GameScreen;
class PowerupsPanelPowerup;

class PowerupsPanel : public Component {
 public:
  void Init(GameScreen& screen);
  // Does nothing before Init.
  void Refresh();
  void ShowArrowsOnAvailablePowerups();
  // Also takes the arrows away.
  void ReinitPowerups();

  ComponentPool powerupsPool;
  // Holds the buttons.
  Handle<GameObject> container;
  Handle<GameScreen> gameScreen;

 private:
  void OnEnable() override { Refresh(); }

  std::vector<Handle<PowerupsPanelPowerup>> powerups;
};

}  // namespace rivetta::NXMatch3
