/*
 * Carries out the developer's actions on the game's stores. ResetGameProgress is the core, shared
 * by two buttons: it goes through stages, rooms, player settings, energy and analytics in turn.
 * The other callbacks open a screen, empty the download cache or add currency.
 */
#include "app/settings/SettingsScreen.h"

#include "app/config/ConfigBase.h"
#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "app/runtime/NXUID.h"
#include "app/settings/StageSelectionScreen.h"
#include "engine/core/Log.h"
#include "match3/model/level/Match3StagesDB.h"
#include "meta/lives/EnergyManager.h"
#include "rooms/state/RoomsBackend.h"
#include "services/analytics/AWSFirehoseAnalytics.h"
#include "services/bundles/files/AssetBundle.h"
#include "services/bundles/files/BundleCache.h"
#include "services/experiments/ExperimentsScreen.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {
namespace {

// The captions in the layout spell this amount out as text, so the two have to change together.
constexpr int starsToGive = 10'000;

}  // namespace

void SettingsScreen::Show() { NavigationManager::instance()->Push(this); }

void SettingsScreen::OnEnable() {
  NXUtil::SetActive(experimentsButton, ConfigBase::instance().debug());
  NXUtil::SetActive(stagesSelectionButton, ConfigBase::instance().debug());
}

void SettingsScreen::ResetGameProgress(const std::optional<std::string>& playerName) {
  // The stage database and the analytics may be absent; each is then passed over and the rest of
  // the reset still runs.
  if (auto* stages = NXMatch3::Match3StagesDB::instance()) stages->ResetAll();
  RoomsBackend::instance().Reset();
  NXPlayerSettings::instance().ResetEverything();
  EnergyManager::instance()->FillEnergy();
  // Only the analytics identifier is replaced. The one in NXUID, which the backend knows, is left
  // as it is.
  NXUIDPrivate::Reset();
  // Comes after ResetEverything, so that the reset cannot take the new name away.
  if (playerName) NXPlayerSettings::instance().SetName(*playerName);
  if (auto* analytics = AWSFirehoseAnalytics::Find()) {
    analytics->ResetModel();
    analytics->SetSessionID(NXUID::NewGuid());
  }
}

void SettingsScreen::ButtonCallback_ResetGameProgress() {
  ResetGameProgress();
  NavigationManager::instance()->Pop();
}

void SettingsScreen::ButtonCallback_ShowExperimentsScreen() {
  NavigationManager::Find<ExperimentsScreen>()->Show();
}

void SettingsScreen::ButtonCallback_ShowStageSelectionScreen() {
  NavigationManager::Find<StageSelectionScreen>()->Show();
}

void SettingsScreen::ButtonCallback_ShowDailyGifts() {
  NavigationManager& nav = *NavigationManager::instance();
  // The screen is found by its name, and the tap does nothing when no object has it.
  if (const auto* gifts = nav.GetObjectByName("DailyGiftsScreen")) nav.Push(gifts->layerObject);
}

void SettingsScreen::ButtonCallback_ClearCache() {
  // Loaded bundles go first, so that they are not in use while their files are cleared.
  AssetBundle::UnloadAllAssetBundles();
  log::Info("Clear Cache {}", BundleCache::ClearCache() ? "True" : "False");
}

void SettingsScreen::ButtonCallback_GiveStars() {
  NXPlayerSettings::instance().walletManager.AddCurrency(ConfigBase::instance().carPartsCurrencyType(),
                                                         starsToGive);
}

void SettingsScreen::ButtonCallback_ResetAndGiveStars() {
  // The reset has to come first, or the stars would go with the old progress.
  ResetGameProgress();
  ButtonCallback_GiveStars();
  NavigationManager::instance()->Pop();
}

}  // namespace rivetta
