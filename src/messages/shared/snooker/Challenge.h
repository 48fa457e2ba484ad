// A snooker challenge: its rules, aids and overrides, and what stands on the table.
#pragma once

#include "messages/Record.h"
#include "messages/shared/snooker/SpreadDefinition.h"
#include "messages/shared/snooker/StageChallengeSetup.h"
#include "messages/shared/snooker/Stages.h"
#include "messages/shared/snooker/Vectors.h"

namespace rivetta::ProtoModels::Snooker {

// Describes a challenge as one flat record of settings plus the balls and props to set out.
// BallSetting is the shared building block: the challenge has its own cue ball and balls, and each
// TableState has another set together with a shot. Many settings come as a flag and a value, where
// the flag says whether the value counts, because a plain number cannot tell zero from unset. The
// codec moves both halves as they are, so whoever edits a challenge must keep them in step.
struct Challenge {
  struct BallSetting {
    PROTO_EXTENSIBLE_RECORD(BallSetting);
    PROTO_FIELD(1, std::optional<InternalVector3>, position);
    PROTO_FIELD(2, int32_t, type);
    // Guards scale: without it, a ball that sets no scale would look the same as one scaled to 0.
    PROTO_FIELD(3, bool, isScaleSet);
    PROTO_FIELD(4, float, scale);
  };

  // A prop.
  struct LevelItemDescription {
    PROTO_EXTENSIBLE_RECORD(LevelItemDescription);
    PROTO_FIELD(1, std::string, name);
    PROTO_FIELD(2, std::optional<InternalVector3>, position);
    PROTO_FIELD(3, std::optional<InternalVector3>, rotation);
    PROTO_FIELD(4, std::optional<InternalVector3>, scale);
    PROTO_FIELD(5, int32_t, type);
  };

  // A position and the shot played from it.
  struct TableState {
    PROTO_EXTENSIBLE_RECORD(TableState);
    PROTO_FIELD(1, std::optional<BallSetting>, cueBall);
    PROTO_FIELD(2, std::vector<BallSetting>, balls);
    // The shot is described in two ways: as an aim, with direction, power and spin, and as motion,
    // with velocity and angleVelocity. Neither is worked out from the other here, so a change to
    // one form does not reach the other.
    PROTO_FIELD(3, std::optional<InternalVector3>, velocityDirection);
    PROTO_FIELD(4, float, power);
    PROTO_FIELD(5, std::optional<InternalVector2>, spin);
    PROTO_FIELD(6, float, spinMult);
    PROTO_FIELD(7, std::optional<InternalVector3>, velocity);
    PROTO_FIELD(8, std::optional<InternalVector3>, angleVelocity);
  };

  PROTO_EXTENSIBLE_RECORD(Challenge);
  PROTO_FIELD(1, std::string, name);
  PROTO_FIELD(2, int32_t, numCueBalls);
  PROTO_FIELD(3, int32_t, challengeType);
  PROTO_FIELD(4, int32_t, rulesName);
  PROTO_FIELD(5, int32_t, nominateBallType);
  // A code for a type of ball, not an index into balls, unlike firstAimBallIndex.
  PROTO_FIELD(6, bool, useMinScore);
  PROTO_FIELD(7, int32_t, minScore);
  PROTO_FIELD(8, int32_t, player1StartScore);
  PROTO_FIELD(9, int32_t, player2StartScore);
  PROTO_FIELD(10, int32_t, minShotsTillRewind);
  PROTO_FIELD(11, int32_t, numRewinds);
  PROTO_FIELD(12, bool, canUseFreeWhenPassed);
  PROTO_FIELD(13, bool, adjustFirstAimToFirstState);
  PROTO_FIELD(14, bool, adjustFirstAimToBall);
  PROTO_FIELD(15, int32_t, firstAimBallIndex);
  // Index 0 is a usable ball, so only the flag above can say that no ball was chosen. Check it
  // against the number of balls, which may be none.
  PROTO_FIELD(16, std::vector<StageOpponent>, leadOpponents);
  PROTO_FIELD(17, std::vector<StageChallengeSetup>, challenges);
  PROTO_FIELD(18, bool, useOriginalPositionForColors);
  PROTO_FIELD(19, bool, useTimeout);
  // The first of two separate time limits; useTotalChallengeTimeout guards the other. Both may be
  // on, say 30 seconds here and 300 there, so neither replaces the other.
  PROTO_FIELD(20, float, timeoutSeconds);
  PROTO_FIELD(21, float, aimLengthMult);
  PROTO_FIELD(22, bool, disableVisualisePower);
  PROTO_FIELD(23, bool, useRoom);
  PROTO_FIELD(24, int32_t, roomType);
  PROTO_FIELD(25, bool, useSpread);
  PROTO_FIELD(26, std::optional<SpreadDefinition>, spread);
  PROTO_FIELD(27, float, minSpeed);
  PROTO_FIELD(28, float, maxSpeed);
  PROTO_FIELD(29, int32_t, tableConfigIndex);
  PROTO_FIELD(30, bool, useBaseState);
  PROTO_FIELD(31, std::string, spinText);
  PROTO_FIELD(32, int32_t, shotsTillSpinDisappear);
  PROTO_FIELD(33, std::optional<InternalVector3>, spinSetting);
  PROTO_FIELD(34, std::string, challengeName);
  PROTO_FIELD(35, std::string, introDescription);
  PROTO_FIELD(36, std::string, introExplanation);
  PROTO_FIELD(37, bool, useCoachDialog);
  PROTO_FIELD(38, bool, skipFirstPart);
  PROTO_FIELD(39, bool, skipSecondPart);
  PROTO_FIELD(40, std::string, playingAgainstPlayer);
  // Declared ahead of the table content; on the wire every field still goes out in tag order.
  PROTO_FIELD(44, int32_t, aimingType);
  PROTO_FIELD(45, float, aimingPressure);
  PROTO_FIELD(46, int32_t, creationVersion);
  PROTO_FIELD(47, int32_t, energyRequired);
  PROTO_FIELD(48, int32_t, arenaIndex);
  PROTO_FIELD(49, int32_t, rewindCost);
  PROTO_FIELD(50, int32_t, nominationType);
  // Tags fall back from 50 to 41 here. Renumbering the fields to follow their order in the source
  // would break data already written.
  PROTO_FIELD(41, std::optional<BallSetting>, cueBall);
  PROTO_FIELD(42, std::vector<BallSetting>, balls);
  PROTO_FIELD(43, std::vector<TableState>, tableStates);
  PROTO_FIELD(51, std::string, cueNameOverride);
  PROTO_FIELD(52, int32_t, cueLevelOverride);
  // From here an override has its own flag, while the cue name and level above have none. The
  // flags for player type and controls come after their values, at 61 and 62.
  PROTO_FIELD(53, bool, isBallScaleOverriden);
  PROTO_FIELD(54, float, ballScale);
  PROTO_FIELD(55, bool, alwaysShowIntro);
  PROTO_FIELD(56, bool, isFirstShotBreakShot);
  PROTO_FIELD(57, bool, shouldOverrideTablePhysics);
  PROTO_FIELD(58, int32_t, tablePhysicsIndex);
  PROTO_FIELD(59, int32_t, playerType);
  PROTO_FIELD(60, int32_t, controlsIndex);
  PROTO_FIELD(61, bool, shouldOverridePlayerType);
  PROTO_FIELD(62, bool, shouldOverrideControlsIndex);
  PROTO_FIELD(63, bool, shouldRandomizeRotations);
  // The same seed gives the same sequence from the same generator, so a fixed seed lets the
  // rotations be repeated.
  PROTO_FIELD(64, int32_t, randomSeedForRotations);
  PROTO_FIELD(65, std::vector<LevelItemDescription>, props);
  PROTO_FIELD(66, bool, adjustSelectedBallToFirstSelected);
  PROTO_FIELD(67, int32_t, firstSelectedBallIndex);
  // The default is 1 because a factor of 1 changes nothing: a length of 2.5 stays 2.5, where a
  // factor of 0 would reduce it to nothing.
  PROTO_FIELD(68, float, topAimLengthMult, 1.0f);
  PROTO_FIELD(69, float, minAimLineLength);
  PROTO_FIELD(70, float, addAimLineLength);
  PROTO_FIELD(71, float, addAimLineLengthTop);
  PROTO_FIELD(72, bool, useTotalChallengeTimeout);
  PROTO_FIELD(73, float, totalChallengeTimeInSeconds);
  PROTO_FIELD(74, std::string, cameraBehaviourDBOverride);
};

}  // namespace rivetta::ProtoModels::Snooker
