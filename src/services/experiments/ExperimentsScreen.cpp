/*
 * Fills the name field from the player settings whenever the screen is enabled. The start button
 * passes the text as it then stands to the progress reset, and only afterwards leaves the screen.
 */
#include "services/experiments/ExperimentsScreen.h"

#include "app/navigation/NavigationManager.h"
#include "app/settings/SettingsScreen.h"
#include "engine/core/Log.h"
#include "engine/ui/TextField.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

void ExperimentsScreen::Show() { NavigationManager::instance()->Push(this); }

void ExperimentsScreen::Init() { label->SetText(NXPlayerSettings::instance().GetName()); }

void ExperimentsScreen::ButtonCallback_StartExperiment() {
  log::Info("Tester name is {}", label->text());
  SettingsScreen::ResetGameProgress(label->text());
  NavigationManager::instance()->Pop();
}

}  // namespace rivetta
