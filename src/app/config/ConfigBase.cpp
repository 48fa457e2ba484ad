/*
 * Chooses the configuration that the game uses, once, and derives from its raw fields the answers
 * that other code asks for. Several debugging flags count only in developer mode or together with
 * a second flag, so callers should ask the methods and not the fields.
 */
#include "app/config/ConfigBase.h"

#include "app/singletons/PerRun.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TextEncoding.h"
#include "engine/scene/World.h"
#include "services/experiments/NXTest.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {
namespace {

// Null until `instance` has made its choice. It only points at the configuration and doesn't own
// it.
PerRun<const ConfigBase*> inUse;

bool IsDeveloperMode() { return Platform::current().isDeveloperMode(); }

std::string SupportUrl(std::string_view base, std::string_view playerName, std::string_view game,
                       std::string_view pid) {
  // The base must not hold a query yet, since the `?` is added here. The names are encoded so that
  // an `&` in one of them can't begin another parameter.
  std::string url =
      fmt::format("{}?player_name={}&game={}", base, PercentEncode(playerName), PercentEncode(game));
  if (!pid.empty()) url += "&player_id=" + PercentEncode(pid);
  return url;
}

}  // namespace

const ConfigBase& ConfigBase::instance() {
  if (!*inUse) {
    const ConfigBase& main = resources::Require<ConfigBase>("Config");
    // Only one step is followed: the `activeConfig` of the replacement isn't looked at. When no
    // replacement is found, the main configuration serves.
    const ConfigBase* replacement = resources::Load<ConfigBase>(main.activeConfig);
    *inUse = replacement ? replacement : &main;
  }
  return **inUse;
}

bool ConfigBase::debug() const { return isDebug && (IsDeveloperMode() || isDebugOnDevice); }

bool ConfigBase::isFakePlayerIdOn() const { return IsDeveloperMode() && fakePlayerId && !playerId.empty(); }

bool ConfigBase::NXOfficialUserEnabled() const { return NXOfficialUserEnabled_ && IsDeveloperMode(); }

const std::string& ConfigBase::printAppName() const {
  return appNameOverrideForPrint.empty() ? appName : appNameOverrideForPrint;
}

CurrencyType ConfigBase::carPartsCurrencyType() const {
  // An experiment that overrides the choice decides it both ways, so it can also turn rubies off
  // when the configuration has them on.
  const bool useRuby = NXTest::overrideUseRuby() ? NXTest::useRuby() : useRubiesAsCarPartsCurrencyType;
  return useRuby ? CurrencyType::ruby : CurrencyType::diamonds;
}

bool ConfigBase::IsSyncEnabledInCurrentScene() const {
  return menuSceneName.empty() || World::current().activeScene().name() == menuSceneName;
}

std::string ConfigBase::GetMatchServerAppName() const {
  // With `matchServerApp` set to "game", debug mode gives "gametesting", with no separator between
  // the two.
  return debug() && !returnSameMatchServerAppNameWhenDebug ? matchServerApp + "testing" : matchServerApp;
}

std::string ConfigBase::GetSuggestionUrl(std::string_view playerName, std::string_view game,
                                         std::string_view pid) const {
  return SupportUrl(suggestionUrl, playerName, game, pid);
}

std::string ConfigBase::GetBugReportUrl(std::string_view playerName, std::string_view game,
                                        std::string_view pid) const {
  return SupportUrl(bugReportUrl, playerName, game, pid);
}

void ConfigBase::SetAudioMixerValues(const NXPlayerSettings& playerSettings) const {
  AudioMixer* mixer = AudioMixer::Find(masterMixer);
  if (!mixer) return;
  // The two switches are independent, and each call sets both parameters, so it also restores the
  // sound after muting.
  mixer->SetFloat("MusicVolume", playerSettings.isMusicOff() ? AudioMixer::silence : 0);
  mixer->SetFloat("SfxVolume", playerSettings.isSoundFXOff() ? AudioMixer::silence : 0);
}

}  // namespace rivetta
