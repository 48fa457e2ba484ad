/*
 * Fills the column with a button for each catalogue entry and passes later requests on to those
 * buttons. Init remembers the screen, which lets Refresh repeat the fill each time the panel is
 * enabled.
 */
#include "match3/view/hud/PowerupsPanel.h"

#include "match3/view/hud/PooledColumn.h"
#include "match3/view/hud/PowerupsPanelPowerup.h"
#include "match3/view/screen/GameScreen.h"
#include "meta/offers/PowerupsDB.h"

namespace rivetta::NXMatch3 {

void PowerupsPanel::Init(GameScreen& screen) {
  gameScreen = screen;
  // A catalogue refused as bad data sells nothing.
  std::vector<PowerupsDB::PowerupDefinition> none;
  PowerupsDB* catalogue = PowerupsDB::instance();
  // Each button keeps a pointer to its catalogue entry, so the entries must stay where they are
  // until the next fill.
  powerups = FillColumn<PowerupsPanelPowerup>(
      powerupsPool, catalogue ? catalogue->powerups : none,
      [this](PowerupsPanelPowerup& button, HammerBooster& powerup) { button.Init(powerup, *this); });
}

void PowerupsPanel::Refresh() {
  if (gameScreen) Init(*gameScreen);
}

void PowerupsPanel::ShowArrowsOnAvailablePowerups() {
  for (PowerupsPanelPowerup* button : powerups) button->ShowArrow();
}

void PowerupsPanel::ReinitPowerups() {
  for (PowerupsPanelPowerup* button : powerups) button->Init(*button->powerup, *this);
}

}  // namespace rivetta::NXMatch3
