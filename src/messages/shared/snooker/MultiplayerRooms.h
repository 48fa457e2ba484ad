// The catalogue of multiplayer snooker rooms.
#pragma once

#include "messages/Record.h"
#include "messages/shared/snooker/InternalColor.h"
#include "messages/shared/snooker/RoomConnection.h"
#include "messages/shared/snooker/SpreadDefinition.h"
#include "messages/shared/snooker/Stages.h"

namespace rivetta::ProtoModels::Snooker {

// Lists the rooms a client can offer, with the connections and username rules that apply across
// them. A RoomInfo gathers one room's look, stakes, rules, physics and connection settings.
// Formats may depend on the client version, and shared types such as SpreadDefinition and
// LockCondition come from the included headers. The catalogue has a minVersion of its own besides
// the one in each room, so a change to version limits may concern either level.
struct MultiplayerRooms {
  // The format to play, by client version.
  struct RoomFormats {
    struct RoomFormatRange {
      PROTO_EXTENSIBLE_RECORD(RoomFormatRange);
      // With defaultFormat 1 and a range from 10 to 19 for format 2, version 15 lies in the range,
      // while 25 lies in none and is left with the default. Keep ranges from overlapping, or the
      // result depends on the order in which they are searched.
      PROTO_FIELD(1, int32_t, minVersion);
      PROTO_FIELD(2, int32_t, maxVersion);
      PROTO_FIELD(3, int32_t, format);
    };

    PROTO_EXTENSIBLE_RECORD(RoomFormats);
    PROTO_FIELD(1, int32_t, defaultFormat);
    PROTO_FIELD(2, std::vector<RoomFormatRange>, ranges);
  };

  struct UsernameRule {
    PROTO_EXTENSIBLE_RECORD(UsernameRule);
    // The pattern is only half of the rule: with ignoreCase set, one written as "abc" is meant to
    // cover "ABC" too.
    PROTO_FIELD(1, std::string, matchPattern);
    PROTO_FIELD(2, bool, ignoreCase);
  };

  struct RoomInfo {
    PROTO_EXTENSIBLE_RECORD(RoomInfo);
    PROTO_FIELD(1, std::string, roomSprite);
    PROTO_FIELD(2, bool, useRibbonSprite);
    PROTO_FIELD(3, std::string, ribbonSprite);
    PROTO_FIELD(4, std::optional<InternalColor>, ribbonColor);
    PROTO_FIELD(5, std::string, coinSprite);
    PROTO_FIELD(6, int32_t, fee);
    PROTO_FIELD(7, int32_t, numBalls);
    PROTO_FIELD(8, int32_t, redsConfiguration);
    PROTO_FIELD(9, int32_t, numLines);
    PROTO_FIELD(10, bool, allIn);
    // Two plain numbers, with no check that the minimum is the lower. An editor has to keep them
    // in order.
    PROTO_FIELD(11, int32_t, minStake);
    PROTO_FIELD(12, int32_t, maxStake);
    PROTO_FIELD(13, int32_t, experienceForWin);
    PROTO_FIELD(14, int32_t, experienceForLose);
    PROTO_FIELD(15, std::string, rankedConnectionName);
    PROTO_FIELD(16, int32_t, minGamesToPlayBeforeOpen);
    PROTO_FIELD(17, bool, canUseTopView);
    PROTO_FIELD(18, float, aimLengthMult);
    // Optional, so a room without a range differs from one whose range runs from 0 to 0.
    PROTO_FIELD(19, std::optional<SpreadDefinition::FloatRange>, lengthRange);
    PROTO_FIELD(20, int32_t, prize);
    PROTO_FIELD(21, int32_t, room);
    PROTO_FIELD(22, std::string, roomName);
    PROTO_FIELD(23, float, score);
    PROTO_FIELD(24, int32_t, EloRatingK);
    PROTO_FIELD(25, std::string, overrideWinMsgOnCard);
    PROTO_FIELD(26, std::string, overrideFeeMsgOnCard);
    PROTO_FIELD(27, std::string, arenaName);
    PROTO_FIELD(28, int32_t, arenaIndex);
    PROTO_FIELD(29, int32_t, tableConfigIndex);
    PROTO_FIELD(30, int32_t, maxStarRankForEntry);
    PROTO_FIELD(31, float, influenceOfSkill);
    PROTO_FIELD(32, float, skillOffset);
    PROTO_FIELD(33, float, inflounceOfEquipment);
    PROTO_FIELD(34, bool, shouldReportToServer);
    PROTO_FIELD(35, bool, shouldShowIntro);
    PROTO_FIELD(36, float, stars);
    PROTO_FIELD(37, int32_t, starsType);
    PROTO_FIELD(38, float, racketInfluence);
    PROTO_FIELD(39, float, shoeInfluence);
    PROTO_FIELD(40, std::optional<SpreadDefinition::FloatRange>, maxSkillDifference);
    PROTO_FIELD(41, std::string, description);
    PROTO_FIELD(42, bool, isElite);
    PROTO_FIELD(43, bool, canUseShear);
    PROTO_FIELD(44, std::optional<SpreadDefinition>, spreadDef);
    // A single format for the room, beside the optional table by version in the next field. That
    // table has a default of its own, so a room can hold two fallback formats.
    PROTO_FIELD(45, int32_t, format);
    PROTO_FIELD(46, std::optional<RoomFormats>, formats);
    PROTO_FIELD(47, bool, disableVisualisePower);
    PROTO_FIELD(48, std::optional<LockCondition>, lockCondition);
    PROTO_FIELD(49, std::string, roomUrl);
    PROTO_FIELD(50, std::string, roomNameExtension);
    PROTO_FIELD(51, int32_t, aimingType);
    PROTO_FIELD(52, float, aimingPressure);
    PROTO_FIELD(53, int32_t, minVersion);
    PROTO_FIELD(54, bool, showProfilesInGame);
    PROTO_FIELD(55, int32_t, controlsIndex);
    PROTO_FIELD(56, int32_t, gameRules);
    PROTO_FIELD(57, int32_t, lootBoxSeason);
    PROTO_FIELD(58, bool, giveLootBox);
    // Works with the next two fields: this switches the multiplier, the second gives its size and
    // the third its ball count. Change them as a set.
    PROTO_FIELD(59, bool, useAimingMultWhenLessThanBalls);
    PROTO_FIELD(60, float, aimingMultWhenLessThenBalls);
    PROTO_FIELD(61, int32_t, minBallsBeforeAimingMult);
    PROTO_FIELD(62, bool, useNominatePockets);
    PROTO_FIELD(63, bool, use8BallNominatePockets);
    PROTO_FIELD(64, float, rackVelocityMult);
    // Guards physicsTableIndex, as overrideBallScale guards ballScale. Index 0 is a value like any
    // other, so it cannot mean "no override".
    PROTO_FIELD(65, bool, overrideTableConfig);
    PROTO_FIELD(66, int32_t, physicsTableIndex);
    PROTO_FIELD(67, bool, overrideBallScale);
    PROTO_FIELD(68, float, ballScale);
    PROTO_FIELD(69, int32_t, bonusForMySeasonCue);
    PROTO_FIELD(70, int32_t, bonusForMySeasonCueMin);
    PROTO_FIELD(71, int32_t, bonusForMySeasonCueMax);
    // In seconds: once a day is 86400, and a figure in milliseconds would be a thousand times too
    // long.
    PROTO_FIELD(72, int64_t, timeIntervalForUpdateSponsorshipsInSeconds);
    // The tag steps from 72 to 74, and later from 88 to 90. Leave the gaps, as moving the later
    // fields down would change what existing data means.
    PROTO_FIELD(74, int32_t, connectionFlowType);
    PROTO_FIELD(75, std::string, customServerAddress);
    PROTO_FIELD(76, int32_t, serverPort);
    PROTO_FIELD(77, int32_t, connectionProtocol);
    PROTO_FIELD(78, bool, isOffline);
    PROTO_FIELD(79, int32_t, maxTimesToGiveLootBox);
    PROTO_FIELD(80, float, rewindTime);
    PROTO_FIELD(81, std::string, roomStyleBase);
    PROTO_FIELD(82, float, maxTimeForPlayerTurn);
    PROTO_FIELD(83, bool, useTopViewCameraForShots);
    PROTO_FIELD(84, std::string, tableNameConfigIndex);
    PROTO_FIELD(85, bool, isGivingSponsorships);
    // The entries are a plain list, and nothing scales them to a total of 1.
    PROTO_FIELD(86, std::vector<TaskProbability>, taskProbabilities);
    // A list beside the single arenaIndex at tag 28. Filling one does not fill the other.
    PROTO_FIELD(87, std::vector<int32_t>, arenaIndexes);
    PROTO_FIELD(88, std::string, openLink);
    PROTO_FIELD(90, bool, preferTopView);
    PROTO_FIELD(91, bool, useFx);
    PROTO_FIELD(92, bool, useFxIfHasFXDefinedInSettings);
    // Both flags are phrased as hiding, so a room with neither set is hidden on neither platform.
    PROTO_FIELD(93, bool, hideOnAndroid);
    PROTO_FIELD(94, bool, hideOnIOS);
    PROTO_FIELD(95, bool, topViewPrimary);
    PROTO_FIELD(96, int32_t, snookersRequiredToWin);
    PROTO_FIELD(97, bool, useSnookerStateGameTypeIfPossible);
    PROTO_FIELD(98, int32_t, mt);
    PROTO_FIELD(99, int32_t, wt);
    PROTO_FIELD(100, int32_t, lt);
    // Sent in addition to connectionProtocol at tag 77, so setting this leaves the older tag's
    // value as it was.
    PROTO_FIELD(101, int32_t, connectionProtocolExtended);
  };

  PROTO_EXTENSIBLE_RECORD(MultiplayerRooms);
  PROTO_FIELD(1, std::vector<RoomInfo>, rooms);
  PROTO_FIELD(2, int32_t, minVersion);
  // Held once for the whole catalogue, so an edit here can affect more than one room.
  PROTO_FIELD(3, std::vector<ConnectionDescription>, connectionDescriptions);
  PROTO_FIELD(4, std::vector<UsernameRule>, usernameRules);
};

}  // namespace rivetta::ProtoModels::Snooker
