// The main configuration: the resource "Config", or the one that its `activeConfig` names. It is loaded on
// first use and never changes.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/Fields.h"
#include "meta/wallet/CurrencyType.h"

namespace rivetta {

class NXPlayerSettings;

// Plain data with defaults, filled from a resource through the field list near the end, and
// methods that combine several fields into one answer. Where such a method exists, read it and not
// the field, or its extra conditions are lost.
struct ConfigBase {
  // The enumerators of these three types are listed once more after the struct, so a new one has
  // to be added in both places.
  enum class NXFileIOCloudSyncTypes { WhisperSync, NXCloudSync, NXSaveLocalOnly, NXSnapshotCloudSync };
  enum class SocialProvider { GooglePlayServices, AmazonGameCircle };
  enum class InAppProvider { GooglePlayServices, AmazonInApp };

  // Throws `DataError` when "Config" is missing or bad. The application does not start then.
  static const ConfigBase& instance();

  // In developer mode `isDebug` is enough; elsewhere `isDebugOnDevice` must be on as well.
  bool debug() const;
  // Needs three things at once: developer mode, `fakePlayerId` and a `playerId` that isn't empty.
  bool isFakePlayerIdOn() const;
  // The field with the trailing underscore counts only in developer mode, so a configuration that
  // leaves it on changes nothing for other players.
  bool NXOfficialUserEnabled() const;
  // Gives the override, or `appName` when that is empty. The result refers to a field of this
  // configuration and lives as long as it does.
  const std::string& printAppName() const;
  const std::string& platformRateProvider() const { return rateProvider; }
  // The key is itself the switch: there is no separate flag, and an empty key turns the ads off.
  bool shouldShowAmazonAds() const { return !amazonAppKey.empty(); }
  // The currency that the player sees as stars.
  CurrencyType carPartsCurrencyType() const;

  // True while the active scene is the one that `menuSceneName` names, or in every scene when that
  // field is empty.
  bool IsSyncEnabledInCurrentScene() const;
  // Adds "testing" to the name in debug mode, unless `returnSameMatchServerAppNameWhenDebug` is
  // on. It follows `debug()`, so `isDebug` alone doesn't change the name outside developer mode.
  std::string GetMatchServerAppName() const;
  // Adds the player's name and the game to `suggestionUrl` as an encoded query. An empty `pid`
  // leaves out the `player_id` parameter altogether, so it isn't sent as a blank value.
  std::string GetSuggestionUrl(std::string_view playerName, std::string_view game,
                               std::string_view pid) const;
  // Builds its query just as `GetSuggestionUrl` does, but on `bugReportUrl`.
  std::string GetBugReportUrl(std::string_view playerName, std::string_view game, std::string_view pid) const;
  // Mutes the music and the effects, or not, as the player has chosen.
  void SetAudioMixerValues(const NXPlayerSettings& playerSettings) const;

  // Debugging
  bool isDebug = false;
  // Has no effect by itself: `isDebug` must be on too.
  bool isDebugOnDevice = false;
  bool changeChipOnDevice = false;
  bool fakePlayerId = false;
  // While it is empty, no fake player is used, even with `fakePlayerId` on.
  std::string playerId;
  // The underscore keeps the field apart from the method of the same name, and is part of its name
  // in the field list too.
  bool NXOfficialUserEnabled_ = false;

  // Names and addresses
  std::string activeConfig;  // a configuration that takes the place of this one
  std::string experimentsResourceName;
  std::string appName;
  // Takes the place of `appName` only in what `printAppName` returns; other readers of `appName`
  // don't see it.
  std::string appNameOverrideForPrint;
  std::string matchServerApp;
  bool returnSameMatchServerAppNameWhenDebug = false;
  std::string facebookAppPlayerSuffix;
  std::string rateProvider;
  // Must come without a query, because a `?` is always put after it. The same holds for
  // `bugReportUrl`.
  std::string suggestionUrl;
  std::string bugReportUrl;
  InAppProvider inAppProvider = InAppProvider::GooglePlayServices;
  std::string amazonAppKey;
  std::string masterMixer;  // without one, the sound switches do nothing

  // Cloud saves
  NXFileIOCloudSyncTypes cloudSyncType = NXFileIOCloudSyncTypes::WhisperSync;
  float cloudSyncTimeDelay = 30;
  float cloudSyncTimeDelayWhenRequestFails = 120;
  int maxSyncFrequency = 10;
  // Compared in full with the active scene's name, folders and extension included. Clearing it
  // allows syncing in every scene.
  std::string menuSceneName = "Assets/Scenes/MenuSceneDemo.scene";

  // A new save
  int initialCoins = 100;
  int initialStars = 3;
  int initialVolumeLevel = 50;
  int initialPlayerVersion = 3;

  // The wallet
  int coinsCap = 100'000'000;
  // A thousandth of the other three caps.
  int tokensCap = 100'000;  // of diamonds
  int nxDollarsCap = 100'000'000;
  int nxRubyCap = 100'000'000;
  // Decides between rubies and diamonds only while no experiment overrides the choice.
  bool useRubiesAsCarPartsCurrencyType = false;

  // Accepted in a configuration, but read by nothing in this game
  std::string facebookLoginPermissions = "public_profile, user_friends";
  std::string facebookError = "100";
  std::string NXofficialUserName = "Norvale Games";
  int maxDisconnects = 2;
  int initialRuby = 300;
  int notificationEarliestTime = 9;
  int notificationLatestTime = 22;
  // Muting doesn't use this pair: `SetAudioMixerValues` takes the mixer's own `silence`, and 0 for
  // full sound.
  int minAudioVal = -80;
  int maxAudioVal = 0;
  float multiplayerSkillPointsScale = 1;
  int eloCap = 9999;
  int freeCoins = 50;
  int coinsForLike = 50;
  CurrencyType freeCoinsCurrencyType = CurrencyType::diamonds;
  SocialProvider socialProvider = SocialProvider::GooglePlayServices;
  std::string facebookAppId, facebookDisplayName, facebookTestAccessToken, NXOfficialImageURL,
      fakeFacebookPlayerId, fakeApplePlayerId, facebookMockResponse, adsMaterial, styleName, inAppAdsName,
      matchServerUrl, rankingsServerUrl, rankingsApp, iosAppId, activeConfigIOS, activeConfigWinRT,
      leaderboardId, gameCenterCategory, interstitialAdId, promotionStart, promotionEnd, promotionMessage;
  // The empty braces start each flag as false. Without them, a flag that nothing sets would hold
  // an indeterminate value; the strings above need none, as they start empty by themselves.
  bool loaidMainConfigFromFile{}, isTestingSettingsScreen{}, allowStockpiling{},
      overrideEnergyDurationOnlyIfBigger{}, useSinglePlayerSettings{}, showTotalEarningsOnWinningScreen{},
      useProfilePictureInMultiplayer{}, useDeck{}, useAddaptiveAIOnMultiplayer{}, useFakeFacebookPlayerId{},
      useFakeApplePlayerId{}, usingProfileData{}, canUseRate{}, gameCenterAvailable{},
      testingInAppPurchases{}, canUseFacebook{}, useGuestForNonLoggedInUsers{},
      showUpdatedPrivacyPolicyNotice{}, onlyShowNoticeIfUserLoggedIntoFacebook{}, canChangeCuesMidGame{},
      updateSpinControlFromCueSpin{}, noAdsOnPromotionDay{}, hasLootBoxes{}, overrideTimeForFreeCoins{};
  // Here too the braces matter, and make the numbers start at zero.
  int minVersionThatHasUpdatedPrivacyPolicy{}, promotionCoins{};
  float multiplayerSkillPointsOffset{}, freeCoinsTimeHours{};

  // Names the data members again, so a new one needs an entry here as well as its declaration.
  // Spelling has to agree in both places, odd ones such as `loaidMainConfigFromFile` included.
  RIVETTA_FIELDS(
      isDebug, isDebugOnDevice, changeChipOnDevice, fakePlayerId, playerId, NXOfficialUserEnabled_,
      activeConfig, experimentsResourceName, appName, appNameOverrideForPrint, matchServerApp,
      returnSameMatchServerAppNameWhenDebug, facebookAppPlayerSuffix, rateProvider, suggestionUrl,
      bugReportUrl, inAppProvider, amazonAppKey, masterMixer, cloudSyncType, cloudSyncTimeDelay,
      cloudSyncTimeDelayWhenRequestFails, maxSyncFrequency, menuSceneName, initialCoins, initialStars,
      initialVolumeLevel, initialPlayerVersion, coinsCap, tokensCap, nxDollarsCap, nxRubyCap,
      useRubiesAsCarPartsCurrencyType, facebookLoginPermissions, facebookError, NXofficialUserName,
      maxDisconnects, initialRuby, notificationEarliestTime, notificationLatestTime, minAudioVal, maxAudioVal,
      multiplayerSkillPointsScale, eloCap, freeCoins, coinsForLike, freeCoinsCurrencyType, socialProvider,
      facebookAppId, facebookDisplayName, facebookTestAccessToken, NXOfficialImageURL, fakeFacebookPlayerId,
      fakeApplePlayerId, facebookMockResponse, adsMaterial, styleName, inAppAdsName, matchServerUrl,
      rankingsServerUrl, rankingsApp, iosAppId, activeConfigIOS, activeConfigWinRT, leaderboardId,
      gameCenterCategory, interstitialAdId, promotionStart, promotionEnd, promotionMessage,
      loaidMainConfigFromFile, isTestingSettingsScreen, allowStockpiling, overrideEnergyDurationOnlyIfBigger,
      useSinglePlayerSettings, showTotalEarningsOnWinningScreen, useProfilePictureInMultiplayer, useDeck,
      useAddaptiveAIOnMultiplayer, useFakeFacebookPlayerId, useFakeApplePlayerId, usingProfileData,
      canUseRate, gameCenterAvailable, testingInAppPurchases, canUseFacebook, useGuestForNonLoggedInUsers,
      showUpdatedPrivacyPolicyNotice, onlyShowNoticeIfUserLoggedIntoFacebook, canChangeCuesMidGame,
      updateSpinControlFromCueSpin, noAdsOnPromotionDay, hasLootBoxes, overrideTimeForFreeCoins,
      minVersionThatHasUpdatedPrivacyPolicy, promotionCoins, multiplayerSkillPointsOffset, freeCoinsTimeHours)
};

// These stand outside the struct and so give each type its qualified name.
RIVETTA_ENUM_NAMES(ConfigBase::NXFileIOCloudSyncTypes, WhisperSync, NXCloudSync, NXSaveLocalOnly,
                   NXSnapshotCloudSync)
RIVETTA_ENUM_NAMES(ConfigBase::SocialProvider, GooglePlayServices, AmazonGameCircle)
RIVETTA_ENUM_NAMES(ConfigBase::InAppProvider, GooglePlayServices, AmazonInApp)

}  // namespace rivetta
