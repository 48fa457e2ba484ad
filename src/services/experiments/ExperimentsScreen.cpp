#include "services/experiments/ExperimentsScreen.h"

#include "app/navigation/NavigationManager.h"
#include "app/runtime/NXUID.h"
#include "engine/core/Log.h"
#include "engine/ui/TextField.h"
#include "match3/model/level/Match3StagesDB.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

void ExperimentsScreen::Show() { NavigationManager::instance()->Push(this); }

void ExperimentsScreen::Init() { label->SetText(NXPlayerSettings::instance().GetName()); }

void ExperimentsScreen::ButtonCallback_StartExperiment() {
  if (auto* stages = NXMatch3::Match3StagesDB::instance()) stages->ResetAll();
  NXPlayerSettings& player = NXPlayerSettings::instance();
  player.ResetEverything();
  NXUIDPrivate::Reset();

  log::Info("Tester name is {}", label->text());
  player.SetName(label->text());
  NavigationManager::instance()->Pop();
}

}  // namespace rivetta
