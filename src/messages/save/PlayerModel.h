// The player save, stored as "player.bytes". The record is shared with the studio's other games, so
// most of its fields mean nothing here; they are read and written back all the same. Time stamps count
// 100-nanosecond ticks since 1 January 0001.
#pragma once

#include "messages/Record.h"
#include "messages/save/ExperimentsData.h"
#include "messages/save/InAppPurchaseDAO.h"
#include "messages/save/UsedItemProperty.h"
#include "messages/shared/player/Achivements.h"
#include "messages/shared/player/Cards.h"
#include "messages/shared/player/CharacterLook.h"
#include "messages/shared/player/Cities.h"
#include "messages/shared/player/CollectableItemsModel.h"
#include "messages/shared/player/LootCratesModel.h"
#include "messages/shared/player/MultiplayerRoomsData.h"
#include "messages/shared/player/MultiplayerStats.h"
#include "messages/shared/player/Training.h"

namespace rivetta::ProtoModels {

// ReadRecord finds a member by its tag, so tag and type together fix what an existing save means:
// a value stored under tag 9 lands in coins whatever that member is called. Giving a tag to
// another member would feed it the old one's values. The tags climb from top to bottom, the order
// in which FindField's binary search needs them.
struct PlayerModel {
  // Tags count anew inside a nested record, because it is read with its own schema: tag 1 here is
  // timeLastSet and has nothing to do with shownTutorial.
  struct PlayerProfileData {
    PROTO_RECORD(PlayerProfileData);
    PROTO_FIELD(1, int64_t, timeLastSet);
    PROTO_FIELD(2, std::optional<std::string>, fbPlayerId);
    PROTO_FIELD(3, std::optional<std::string>, avatarImageUrl);
    PROTO_FIELD(4, std::optional<std::string>, playerName);
    PROTO_FIELD(5, std::optional<std::string>, playerFlag);
    PROTO_FIELD(6, std::optional<std::string>, lastKnowPid);
    PROTO_FIELD(7, bool, isPidKnown);
    PROTO_FIELD(8, bool, isFbDataKnown);
  };

  // One period of use.
  struct UsageData {
    PROTO_RECORD(UsageData);
    // Ticks need 64 bits: there are 10,000,000 in a second, so an int32_t would overflow after
    // about 214 seconds.
    PROTO_FIELD(1, int64_t, timeSessionStart);
    PROTO_FIELD(2, int64_t, lastTimeSessionExit);
    PROTO_FIELD(3, int64_t, timeCameBack);
    PROTO_FIELD(4, int64_t, countTimesCameBack);
    PROTO_FIELD(5, int32_t, coinsUsed);
    PROTO_FIELD(6, int32_t, levelsPassed);
  };

  struct GivenGiftsData {
    PROTO_RECORD(GivenGiftsData);
    PROTO_FIELD(1, int32_t, lastStageWhenGivenGift);  // stages passed for the last gift claimed
  };

  PROTO_RECORD(PlayerModel);
  PROTO_FIELD(1, bool, shownTutorial);
  PROTO_FIELD(2, bool, playerRatedApp);
  // Distinct from coins under tag 9, which holds the balance.
  PROTO_FIELD(3, int32_t, coinCount);
  PROTO_FIELD(4, bool, shownMainMenuTutorial);
  PROTO_FIELD(5, int32_t, score);
  PROTO_FIELD(6, int32_t, leagueGamesPlayed);
  PROTO_FIELD(7, int32_t, arcadeGamesPlayed);
  PROTO_FIELD(8, bool, playerLikedFacebookPage);
  PROTO_FIELD(9, int32_t, coins);  // the coin balance
  PROTO_FIELD(10, bool, starsForCoinsTipShown);
  PROTO_FIELD(11, int64_t, creationTime);  // UTC
  PROTO_FIELD(12, int32_t, usedShoe);
  PROTO_FIELD(13, int32_t, usedRacket);
  PROTO_FIELD(14, int32_t, numBalls);
  PROTO_FIELD(15, int64_t, lastBallsDelivery);
  // From tag 16 on, a header takes at least two bytes: 15 times 8 is 120 and leaves room for the
  // wire type in a varint's seven bits, while 16 times 8 is 128 and does not fit.
  PROTO_FIELD(16, bool, leagueTutorialShown);
  PROTO_FIELD(17, bool, spinTutorialShown);
  PROTO_FIELD(18, bool, multiplayerMatchPlayed);
  PROTO_FIELD(19, int32_t, multiplayerWins);
  PROTO_FIELD(20, int32_t, multiplayerLoses);
  PROTO_FIELD(21, int64_t, timeStartedCollectingPoints);
  PROTO_FIELD(22, int64_t, countryPoints);
  PROTO_FIELD(23, int64_t, rankingsScore);
  PROTO_FIELD(24, int64_t, competitionStart);
  PROTO_FIELD(25, int64_t, competitionEnd);
  PROTO_FIELD(26, int32_t, usedCourt);
  PROTO_FIELD(27, int32_t, usedLook);
  PROTO_FIELD(28, int32_t, usedCameraView);
  // Reading adds an element for each one stored, so a model that already holds skills ends up with
  // both sets. Start from a fresh object to get just the save's contents; the other lists behave
  // alike.
  PROTO_FIELD(29, std::vector<SkillLevel>, skills);
  PROTO_FIELD(30, int32_t, skillPoints);
  PROTO_FIELD(31, std::vector<ActiveTraining>, trainings);
  PROTO_FIELD(32, std::optional<std::string>, name);
  PROTO_FIELD(33, int32_t, flag);
  // This list and the next share the element type of trainings; the tags 31, 34 and 35 tell the
  // three apart in the bytes.
  PROTO_FIELD(34, std::vector<ActiveTraining>, trainingsCooldown);
  PROTO_FIELD(35, std::vector<ActiveTraining>, trainingsToDisplay);
  PROTO_FIELD(36, std::vector<CharacterLookProperty>, look);
  PROTO_FIELD(37, bool, lookChosen);
  // Move this whenever a new energy level is stored: with the new level but the old time, the same
  // stretch would regenerate twice. As local time it cannot be set directly against creationTime,
  // which is UTC; at an offset of two hours they differ by 72,000,000,000 ticks.
  PROTO_FIELD(38, int64_t, lastTimeTookEnergy);  // local time from which energy regenerates
  PROTO_FIELD(39, float, energy);                // as it stood at lastTimeTookEnergy
  PROTO_FIELD(40, float, energyDrinkCount);
  PROTO_FIELD(41, bool, energyDrinkGiven);
  PROTO_FIELD(42, int32_t, version);  // of the save
  PROTO_FIELD(43, std::vector<InAppPurchaseDAO>, purchases);
  PROTO_FIELD(44, bool, notificationsOff);
  PROTO_FIELD(45, float, eloRating);
  PROTO_FIELD(46, int64_t, idNum);
  PROTO_FIELD(47, int64_t, timeToNextFreeCoins);
  PROTO_FIELD(48, float, gamesWon);
  PROTO_FIELD(49, int64_t, timeToNextDailyCoins);
  PROTO_FIELD(50, int32_t, DailyCoinsCount);
  // Empty strings count as elements and are written, so positions survive a round trip.
  PROTO_FIELD(51, std::vector<std::string>, multiplayerMessages);
  PROTO_FIELD(52, int32_t, norvaleDollars);  // the nxdollars balance
  PROTO_FIELD(53, int32_t, practiceModeGamesPlayed);
  PROTO_FIELD(54, int32_t, x01ModeGamesPlayed);
  PROTO_FIELD(55, int32_t, aroundTheClockGamesPlayed);
  PROTO_FIELD(56, int32_t, aiGamesPlayed);
  PROTO_FIELD(57, int32_t, passAndPlayGamesPlayed);
  PROTO_FIELD(58, std::optional<std::string>, pid);
  PROTO_FIELD(59, int32_t, coinsSinceLastSync);
  PROTO_FIELD(60, int32_t, dollarsSinceLastSync);
  PROTO_FIELD(61, float, gamesWonSinceLastSync);
  PROTO_FIELD(62, int32_t, aimTutorialShownTimes);
  PROTO_FIELD(63, int32_t, markTutorialShownTimes);
  PROTO_FIELD(64, int32_t, coinsSinceLastSyncAtSync);
  PROTO_FIELD(65, int32_t, dollarsSinceLastSyncAtSync);
  PROTO_FIELD(66, float, gamesWonSinceLastSyncAtSync);
  PROTO_FIELD(67, bool, shownCloudSyncLogin);
  PROTO_FIELD(68, std::vector<SkillLevel>, attributes);
  PROTO_FIELD(69, int64_t, timeToTrainingFinished);
  // Holds Training, not the ActiveTraining of the lists above, so entries cannot be moved between
  // them as they are.
  PROTO_FIELD(70, std::vector<Training>, activeTraining);
  PROTO_FIELD(71, int32_t, genderSelect);
  // Stated in the negative: false, a default that the writer may leave out, means that the sound
  // is on.
  PROTO_FIELD(72, bool, sfxOff);
  PROTO_FIELD(73, bool, musicOff);
  PROTO_FIELD(74, int64_t, lastTimeMoodBoost);  // local time
  PROTO_FIELD(75, float, mood);
  PROTO_FIELD(76, bool, hasLoggedIntoFacebook);
  PROTO_FIELD(77, std::vector<UsedItemProperty>, usedItems);
  PROTO_FIELD(78, bool, hasShownTrainingTutorial);
  PROTO_FIELD(79, bool, canCloudSync);
  PROTO_FIELD(80, float, sfxVolume);
  PROTO_FIELD(81, float, musicVolume);
  PROTO_FIELD(82, int32_t, diamonds);  // the diamond balance
  PROTO_FIELD(83, HandednessSettings, handedness);
  PROTO_FIELD(84, int64_t, timeWhenLastCollectedFreeCoins);
  PROTO_FIELD(85, int64_t, timeWhenLastCollectedDailyCoins);
  PROTO_FIELD(86, bool, multiplayerTutorialShown);
  PROTO_FIELD(87, int32_t, timesCollectedFreeCoins);  // index of the next daily gift
  PROTO_FIELD(88, bool, isPromotedUser);
  // Optional, so having no experiments data and having an empty ExperimentsData stay different:
  // the writer emits the empty one with length 0.
  PROTO_FIELD(89, std::optional<ExperimentsData>, experiments);
  PROTO_FIELD(90, bool, isFreeEnergyGiven);
  PROTO_FIELD(91, std::optional<PlayerCards>, playerCards);
  PROTO_FIELD(92, float, ambientVolume);
  PROTO_FIELD(93, int32_t, rankLevel);
  PROTO_FIELD(94, int32_t, rankExperience);
  PROTO_FIELD(95, std::optional<AchivementsDAO>, achievements);
  // Turning this into a float would break existing saves: they hold a varint, which
  // RequireWireType refuses for a Float field.
  PROTO_FIELD(96, int32_t, rankLevelFloat);  // an integer, despite the name
  PROTO_FIELD(98, double, rankLevelDouble);
  PROTO_FIELD(99, int64_t, totalCashWon);
  PROTO_FIELD(100, bool, disableReplays);
  // Has room beyond 2,147,483,647, where the int32_t rankExperience ends; the two are stored
  // separately.
  PROTO_FIELD(101, int64_t, rankExperienceLong);
  PROTO_FIELD(102, bool, acceptedTermsOfService);
  PROTO_FIELD(103, std::optional<LootCratesModel>, lootCratesModel);
  PROTO_FIELD(104, std::optional<CollectableItemsModel>, collectableItems);
  PROTO_FIELD(105, int64_t, maxReportedTime);
  // Tags 106 to 110 have no member. Should a save carry one, ReadRecord skips it without an error
  // and keeps its bytes if the schema has an extension.
  PROTO_FIELD(111, std::optional<MultiplayerRoomsData>, multiplayerRoomsData);
  PROTO_FIELD(112, std::optional<PlayerProfileData>, profileData);
  PROTO_FIELD(113, std::vector<std::string>, selectedCues);
  PROTO_FIELD(114, std::optional<std::string>, selectedPoolCueConfig);
  PROTO_FIELD(115, std::optional<PlayerTrainingStats>, trainingStats);
  PROTO_FIELD(119, bool, disableProfileImageInMultiplayer);
  PROTO_FIELD(120, bool, disableFacebookNameInMultiplayer);
  PROTO_FIELD(121, int32_t, lastPolicyUpdateShown);
  PROTO_FIELD(122, std::optional<std::string>, analyticsGuid);
  PROTO_FIELD(123, std::optional<std::string>, language);
  PROTO_FIELD(124, std::optional<CityBossesData>, cityBossesData);
  PROTO_FIELD(125, std::optional<CitiesData>, citiesData);
  PROTO_FIELD(126, std::vector<UsageData>, usageDataList);
  PROTO_FIELD(127, bool, isFirstReplayUsed);
  PROTO_FIELD(128, std::optional<MultiplayerStats>, multiplayerStats);
  PROTO_FIELD(129, std::optional<GivenGiftsData>, givenGiftsData);
  PROTO_FIELD(130, bool, isTestUser);
  PROTO_FIELD(132, int32_t, ic);
  PROTO_FIELD(133, int32_t, ic1);
  PROTO_FIELD(134, int32_t, ic2);
  // Separate from fbPlayerId inside profileData: setting one leaves the other as it was.
  PROTO_FIELD(135, std::optional<std::string>, facebookPlayerId);
  PROTO_FIELD(136, std::optional<std::string>, applePlayerId);
  PROTO_FIELD(150, std::optional<CardsProtfolio>, cardsPortfolio);
  PROTO_FIELD(151, std::optional<CardData>, cardData);
  PROTO_FIELD(152, std::optional<std::string>, selectedAvatar);
  // The header is 154 times 8, or 1232, which is D0 09 in hex as a varint, so a balance of 5 is
  // stored as D0 09 05.
  PROTO_FIELD(154, int32_t, ruby);  // the ruby balance
};

}  // namespace rivetta::ProtoModels
