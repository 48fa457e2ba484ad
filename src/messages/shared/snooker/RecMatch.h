// A recorded snooker match, complete enough to replay: its set-up, its breaks and, for each turn, the
// table, the shot and everything the player did before it.
//
// Every action record opens with the same two fields and numbers its own from 201.
#pragma once

#include "messages/Record.h"
#include "messages/backend/Leaderboards.h"
#include "messages/shared/snooker/Vectors.h"

namespace rivetta::ProtoModels::Snooker {

// Nests the whole recording: the match holds breaks, a break holds turns, and a turn holds the
// table it began from, the shot and the lists of actions. Inner records come before the outer ones
// because a std::optional member needs its type to be complete. The number given to PROTO_FIELD,
// not the name or the position, identifies a field in the encoded data, so a number already in use
// can't be changed or given to another field without misreading existing recordings.
struct RecMatch {
  struct ChangeAimAction {
    PROTO_EXTENSIBLE_RECORD(ChangeAimAction);
    // The action structs share no base, so fields 1 and 2 are written out in each of them. A
    // change to either has to be repeated in every action for code that treats them alike to keep
    // working.
    PROTO_FIELD(1, float, timeOfAction);
    PROTO_FIELD(2, bool, didNotChange);
    // Starting at 201 leaves 3 to 200 free in each action, so another shared field can be added
    // without clashing with a kind's own fields.
    PROTO_FIELD(201, float, aimAngle);
  };

  struct ChangeSpinAction {
    PROTO_EXTENSIBLE_RECORD(ChangeSpinAction);
    PROTO_FIELD(1, float, timeOfAction);
    PROTO_FIELD(2, bool, didNotChange);
    // Being optional, a spin that is absent stays distinct from a spin of (0, 0). The plain float
    // below has no such empty state.
    PROTO_FIELD(201, std::optional<InternalVector2>, spin);
    PROTO_FIELD(202, float, horizontalAngle);
  };

  struct ChangePowerAction {
    PROTO_EXTENSIBLE_RECORD(ChangePowerAction);
    PROTO_FIELD(1, float, timeOfAction);
    PROTO_FIELD(2, bool, didNotChange);
    PROTO_FIELD(201, float, power);
  };

  struct ManipulateCameraAction {
    PROTO_EXTENSIBLE_RECORD(ManipulateCameraAction);
    PROTO_FIELD(1, float, timeOfAction);
    PROTO_FIELD(2, bool, didNotChange);
    PROTO_FIELD(201, int32_t, cameraIndex);
    PROTO_FIELD(202, float, yOffset);
    PROTO_FIELD(203, float, y2Offset);
  };

  struct WalkAroundTableAction {
    PROTO_EXTENSIBLE_RECORD(WalkAroundTableAction);
    PROTO_FIELD(1, float, timeOfAction);
    PROTO_FIELD(2, bool, didNotChange);
    PROTO_FIELD(201, bool, isWalking);
    PROTO_FIELD(202, float, cameraAimAngle);
    PROTO_FIELD(203, std::optional<InternalVector2>, lookOffset);
  };

  struct ChangeCueAimAction {
    PROTO_EXTENSIBLE_RECORD(ChangeCueAimAction);
    PROTO_FIELD(1, float, timeOfAction);
    PROTO_FIELD(2, bool, didNotChange);
    // Four components here, whereas ChangeAimAction::aimAngle is a single float. The two share a
    // name but can't stand in for each other.
    PROTO_FIELD(201, std::optional<InternalVector4>, aimAngle);
    PROTO_FIELD(202, std::optional<InternalVector3>, aimPosition);
  };

  struct ChangeCueHitAction {
    PROTO_EXTENSIBLE_RECORD(ChangeCueHitAction);
    PROTO_FIELD(1, float, timeOfAction);
    PROTO_FIELD(2, bool, didNotChange);
    PROTO_FIELD(201, std::optional<InternalVector3>, position);
  };

  struct ChangeCueShowAction {
    PROTO_EXTENSIBLE_RECORD(ChangeCueShowAction);
    PROTO_FIELD(1, float, timeOfAction);
    PROTO_FIELD(2, bool, didNotChange);
    PROTO_FIELD(201, bool, showCue);
  };

  struct ChangePerspectiveCameraAction {
    PROTO_EXTENSIBLE_RECORD(ChangePerspectiveCameraAction);
    PROTO_FIELD(1, float, timeOfAction);
    PROTO_FIELD(2, bool, didNotChange);
    PROTO_FIELD(201, std::optional<InternalVector4>, rotation);
    PROTO_FIELD(202, std::optional<InternalVector3>, position);
    PROTO_FIELD(203, float, fov);
  };

  // Its fields match the first four of ChangePerspectiveCameraAction in number and type, so the
  // encoded data alone does not show which of the two it is. The list that holds it in
  // PlayerActions does.
  struct ChangeCueBallPositionAction {
    PROTO_EXTENSIBLE_RECORD(ChangeCueBallPositionAction);
    PROTO_FIELD(1, float, timeOfAction);
    PROTO_FIELD(2, bool, didNotChange);
    PROTO_FIELD(201, std::optional<InternalVector4>, rotation);
    PROTO_FIELD(202, std::optional<InternalVector3>, position);
  };

  // This record and the two that follow have the same layout, and only their lists, numbered 11,
  // 12 and 13 in PlayerActions, tell them apart. Data put in the wrong list would still decode
  // without an error.
  struct ChangeObjectReboundAction {
    PROTO_EXTENSIBLE_RECORD(ChangeObjectReboundAction);
    PROTO_FIELD(1, float, timeOfAction);
    PROTO_FIELD(2, bool, didNotChange);
    PROTO_FIELD(201, std::optional<InternalVector3>, worldStart);
    PROTO_FIELD(202, std::optional<InternalVector3>, worldEnd);
  };

  struct ChangeCueReboundAction {
    PROTO_EXTENSIBLE_RECORD(ChangeCueReboundAction);
    PROTO_FIELD(1, float, timeOfAction);
    PROTO_FIELD(2, bool, didNotChange);
    PROTO_FIELD(201, std::optional<InternalVector3>, worldStart);
    PROTO_FIELD(202, std::optional<InternalVector3>, worldEnd);
  };

  struct ChangeCueDirectionAction {
    PROTO_EXTENSIBLE_RECORD(ChangeCueDirectionAction);
    PROTO_FIELD(1, float, timeOfAction);
    PROTO_FIELD(2, bool, didNotChange);
    PROTO_FIELD(201, std::optional<InternalVector3>, worldStart);
    PROTO_FIELD(202, std::optional<InternalVector3>, worldEnd);
  };

  // Carries all four flags together, so one record gives the full state of these parts and a
  // reader need not look back to earlier ones.
  struct ChangeReboundShowAction {
    PROTO_EXTENSIBLE_RECORD(ChangeReboundShowAction);
    PROTO_FIELD(1, float, timeOfAction);
    PROTO_FIELD(2, bool, didNotChange);
    PROTO_FIELD(201, bool, cueReboundShow);
    PROTO_FIELD(202, bool, objectReboundShow);
    PROTO_FIELD(203, bool, directionContainerShow);
    PROTO_FIELD(204, bool, directionSpriteShow);
  };

  // What the player did during one turn: a list for each kind of action.
  struct PlayerActions {
    PROTO_EXTENSIBLE_RECORD(PlayerActions);
    // Splitting by kind loses the order between kinds, so a replay has to merge the lists by
    // timeOfAction. An aim at 1.5 in list 1 and a power at 1.2 in list 3 play power first. Equal
    // times in different lists have no recorded order.
    PROTO_FIELD(1, std::vector<ChangeAimAction>, changeAimActions);
    PROTO_FIELD(2, std::vector<ChangeSpinAction>, changeSpinAction);
    PROTO_FIELD(3, std::vector<ChangePowerAction>, changePowerActions);
    PROTO_FIELD(4, std::vector<ManipulateCameraAction>, manipulateCameraActions);
    PROTO_FIELD(5, std::vector<WalkAroundTableAction>, walkAroundTableAction);
    PROTO_FIELD(6, std::vector<ChangeCueAimAction>, changeCueAimActions);
    PROTO_FIELD(7, std::vector<ChangeCueHitAction>, changeCueHitActions);
    PROTO_FIELD(8, std::vector<ChangeCueShowAction>, changeCueShowActions);
    PROTO_FIELD(9, std::vector<ChangePerspectiveCameraAction>, changePerspectiveCameraActions);
    PROTO_FIELD(10, std::vector<ChangeCueBallPositionAction>, changeCueBallPositionActions);
    PROTO_FIELD(11, std::vector<ChangeObjectReboundAction>, changeObjectReboundActions);
    PROTO_FIELD(12, std::vector<ChangeCueReboundAction>, changeCueReboundActions);
    PROTO_FIELD(13, std::vector<ChangeCueDirectionAction>, changeCueDirectionActions);
    PROTO_FIELD(14, std::vector<ChangeReboundShowAction>, changeReboundShowActions);
  };

  // A shot as it was played.
  struct HitBallParams {
    PROTO_EXTENSIBLE_RECORD(HitBallParams);
    PROTO_FIELD(1, float, hitBallTime);
    PROTO_FIELD(2, std::optional<NXPhyTransform>, cuePosition);
    PROTO_FIELD(3, std::optional<NXPhyMotionParams>, cueMotion);
    PROTO_FIELD(4, bool, useIntegrateSym);
    PROTO_FIELD(5, float, symDeltaTime);
    // Both delta times are stored with the shot, next to the flag above, so they belong to the
    // recording and need not come from the settings of whoever replays it.
    PROTO_FIELD(6, float, integrateDeltaTime);
    PROTO_FIELD(7, float, angle);
    PROTO_FIELD(8, float, normPower);
    // Three components, against the two of ChangeSpinAction::spin, so one can't be assigned to the
    // other without a conversion.
    PROTO_FIELD(9, std::optional<InternalVector3>, spin);
    PROTO_FIELD(10, float, verticalAngle);
  };

  // The set-up of the match.
  struct PoolGameParams {
    PROTO_EXTENSIBLE_RECORD(PoolGameParams);
    // Numbers 1, 2, 5 and 17 are not used in this record. Renumbering to close the gaps would make
    // existing data land in the wrong fields.
    PROTO_FIELD(3, int32_t, tableConfigIndex);
    PROTO_FIELD(4, int32_t, stageType);
    PROTO_FIELD(6, int32_t, format);
    PROTO_FIELD(7, int32_t, matchType);
    PROTO_FIELD(8, int32_t, matchRules);
    PROTO_FIELD(9, int32_t, rulesName);
    PROTO_FIELD(10, bool, useStateMatch);
    PROTO_FIELD(11, int32_t, numBalls);
    PROTO_FIELD(12, int32_t, redsConfiguration);
    PROTO_FIELD(13, int32_t, numLines);
    PROTO_FIELD(14, int32_t, startingPlayer);
    // Names and flags are held here as numbered pairs and again per player in playersConfig. These
    // records do nothing to keep the two in step, so a writer has to fill both.
    PROTO_FIELD(15, std::string, player1Name);
    PROTO_FIELD(16, std::string, player2Name);
    PROTO_FIELD(18, int32_t, player1Flag);
    PROTO_FIELD(19, int32_t, player2Flag);
    PROTO_FIELD(20, int32_t, arenaIndex);
    PROTO_FIELD(21, bool, isEliteMode);
    PROTO_FIELD(22, int32_t, aimingLineType);
    PROTO_FIELD(23, float, aimingPressure);
    PROTO_FIELD(24, float, aimLengthMult);
    PROTO_FIELD(25, bool, canUseTopView);
    PROTO_FIELD(26, float, topViewDistanceMult);
    PROTO_FIELD(27, bool, canUseShear);
    PROTO_FIELD(28, bool, dissablePowerLines);
    PROTO_FIELD(29, int32_t, controlsIndex);
    PROTO_FIELD(30, float, ballLineLengthMultInSnooker);
    PROTO_FIELD(31, float, ballScaleOverride);
    // The switch is separate from the name, so a name can be present while the look is off.
    PROTO_FIELD(32, bool, useRoomLook);
    PROTO_FIELD(33, std::string, roomLookName);
  };

  // Ties a type to an index once for the match. BallState carries an index but no type, so the
  // type is not repeated in each turn's table.
  struct RecBall {
    PROTO_EXTENSIBLE_RECORD(RecBall);
    PROTO_FIELD(1, int32_t, ballType);
    PROTO_FIELD(2, int32_t, index);
  };

  struct TableConfig {
    PROTO_EXTENSIBLE_RECORD(TableConfig);
    PROTO_FIELD(1, int32_t, usedTableConfigIndex);
    PROTO_FIELD(2, std::vector<RecBall>, ballsOnTable);
  };

  struct BallState {
    PROTO_EXTENSIBLE_RECORD(BallState);
    // Kept apart from the optional transform, so a ball out of the game can still have an entry,
    // with or without a place.
    PROTO_FIELD(1, bool, isInGame);
    PROTO_FIELD(2, int32_t, ballIndex);
    PROTO_FIELD(3, std::optional<NXPhyTransform>, transform);
  };

  struct TableState {
    PROTO_EXTENSIBLE_RECORD(TableState);
    PROTO_FIELD(1, std::vector<BallState>, ballStates);
  };

  // Holds the table at the start of the turn but not at its end. The end position has to come from
  // replaying the shot or from the start state of a following turn.
  struct RecPlayerTurn {
    PROTO_EXTENSIBLE_RECORD(RecPlayerTurn);
    PROTO_FIELD(1, float, startTurnTime);
    PROTO_FIELD(2, std::optional<TableState>, startState);
    PROTO_FIELD(3, int32_t, endTurnReason);
    PROTO_FIELD(4, float, maxTimeAllowedForTurn);
    // Names the nested HitBallParams above, which hides the one of the same name in Table.h. It is
    // optional, so a turn can be recorded without a shot, with endTurnReason still filled in.
    PROTO_FIELD(5, std::optional<HitBallParams>, hitBallParams);
    // Absent actions differ from a present record whose lists are all empty. The start state and
    // the shot don't depend on either.
    PROTO_FIELD(6, std::optional<PlayerActions>, playerActions);
    PROTO_FIELD(7, float, endTurnTime);
    PROTO_FIELD(8, bool, isReplay);
    PROTO_FIELD(9, std::string, shotDifficulty);
    PROTO_FIELD(10, int32_t, ballType);
    PROTO_FIELD(11, int32_t, pocketType);
    PROTO_FIELD(12, int32_t, ballCount);
    PROTO_FIELD(13, float, timeToPot);
    // A list, so a turn can name several balls, unlike the single ballType above. The record does
    // not tie its length to ballCount.
    PROTO_FIELD(14, std::vector<int32_t>, potBallTypes);
    PROTO_FIELD(15, int32_t, playerId);
  };

  struct RecPlayerBreak {
    PROTO_EXTENSIBLE_RECORD(RecPlayerBreak);
    // Stored for the break as a whole, while each turn also carries its own playerId.
    PROTO_FIELD(1, int32_t, activePlayer);
    PROTO_FIELD(2, std::vector<RecPlayerTurn>, playerTurns);
  };

  struct RecPlayerConfig {
    PROTO_EXTENSIBLE_RECORD(RecPlayerConfig);
    PROTO_FIELD(1, std::string, name);
    PROTO_FIELD(2, int32_t, flag);
    PROTO_FIELD(3, std::string, avatarUrl);
    PROTO_FIELD(4, std::string, avatarSprite);
    PROTO_FIELD(5, int32_t, usedCueIndex);
  };

  struct MatchConfig {
    PROTO_EXTENSIBLE_RECORD(MatchConfig);
    PROTO_FIELD(1, std::optional<PoolGameParams>, gameParams);
    // A plain string, so a match without an event can't be told from one whose id is empty.
    PROTO_FIELD(2, std::string, eventId);
  };

  PROTO_EXTENSIBLE_RECORD(RecMatch);
  PROTO_FIELD(1, std::optional<MatchConfig>, matchConfig);
  // The index of the table configuration occurs twice, as usedTableConfigIndex in here and as
  // tableConfigIndex in the game parameters, so a writer has to set both.
  PROTO_FIELD(2, std::optional<TableConfig>, tableConfig);
  // One value for the whole match, shared by every kind of action in every turn.
  PROTO_FIELD(3, float, minTimeBetweenActionRecord);
  PROTO_FIELD(4, std::vector<RecPlayerConfig>, playersConfig);
  PROTO_FIELD(5, std::vector<RecPlayerBreak>, playerBreaks);
  PROTO_FIELD(6, float, matchStartTime);
  // Borrowed from the leaderboard messages, so a change to that record also changes the form of
  // recorded matches.
  PROTO_FIELD(7, std::optional<Lead::Leaderboard::Ranking>, playerRanking);
  PROTO_FIELD(8, std::string, playerRankName);
  PROTO_FIELD(9, bool, skipActions);
};

}  // namespace rivetta::ProtoModels::Snooker
