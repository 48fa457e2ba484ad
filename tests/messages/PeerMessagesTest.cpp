// The exact bytes of the snooker, bocce, room-server and pool messages that other programs send us.
#include <gtest/gtest.h>

#include "messages/Samples.h"
#include "messages/shared/bocce/MatchState.h"
#include "messages/shared/bocce/Messages.h"
#include "messages/shared/bocce/PlayerData.h"
#include "messages/shared/pool/GameState.h"
#include "messages/shared/snooker/Challenge.h"
#include "messages/shared/snooker/MultiplayerRooms.h"
#include "messages/shared/snooker/RecMatch.h"
#include "messages/shared/snooker/StageChallengeSetup.h"

namespace rivetta {
namespace {

using namespace ProtoModels;
using namespace samples;
namespace Pool = PoolGameTypeOnlineSerialization;
using NXBocce::MsgType;
using Snooker::RecMatch;

// Writes a record as spaced hex, the form used in the tables below.
template <class T>
std::string Sent(const T& value) {
  return ToHex(ProtoSerializer::Serialize(value));
}

// The reverse direction, with T named by the caller since bytes don't tell their type.
template <class T>
T Received(std::string_view hex) {
  return ProtoSerializer::Deserialize<T>(FromHex(hex));
}

// Fields go out in the order of their tags, not in the order they are set. A tag is the field
// number times 8 plus the wire type, itself written as a varint: A8 06 is 0x28 + 6 * 128 = 808,
// field 101 with wire type 0.
TEST(PeerMessages, GoOutUnderTheirAgreedTags) {
  // Some cases worth knowing: 300 becomes AC 02, as 0x2C + 2 * 128 = 300. A 32-bit -1 is extended
  // to 64 bits and takes ten bytes. List elements each carry their own tag, and zeros, empty texts
  // and empty records among them are still written, or the receiver would count too few.
  const struct {
    std::string sent;
    const char* expected;
  } cases[] = {
      {Sent(NXBocce::PlayerExitedGame{.MessageType = MsgType::MtPlayerExitedGame}), "08 07"},
      {Sent(NXBocce::RequestResponse{.MessageType = MsgType::MtRequestResponse,
                                     .OrigMessageType = MsgType::MtPlayerControl,
                                     .Error = NXBocce::ErrorReason::MalformedRequest}),
       "08 03 A8 06 05 B8 06 01"},
      {Sent(NXBocce::PlayerControl{.MessageType = MsgType::MtPlayerControl, .TurnId = "a"}),
       "08 05 AA 06 01 61"},
      {Sent(NXBocce::BocceState{.State = NXBocce::CommandState::MatchComplete}), "10 04"},
      {Sent(NXBocce::BocceConfig{.PointsToWin = 5, .RandomBallOrder = true, .MaxTurns = 10}),
       "08 05 10 01 18 0A"},
      {Sent(NXBocce::MatchConfig{.PointsToWin = 5, .MaxTurns = 10, .RandomBallOrder = true}),
       "10 05 28 0A 30 01"},
      {Sent(NXBocce::MatchConfig{.Players = {"a", ""}}), "0A 01 61 0A 00"},
      {Sent(NXBoccePlayer::PlayerData{.Name = "a", .Trophies = 3, .TotalCoinsWon = 300}),
       "0A 01 61 20 03 28 AC 02"},
      {Sent(Snooker::StageChallengeSetup{.classifiers = {0, 5}}), "18 00 18 05"},
      {Sent(Snooker::StageChallengeSetup{.skillBonuses = {{}}}), "72 00"},
      {Sent(Snooker::Challenge{.challenges = {{}}}), "8A 01 00"},
      {Sent(Snooker::Challenge{.cueBall = Snooker::Challenge::BallSetting{}}), "CA 02 00"},
      {Sent(RecMatch::ChangePowerAction{.timeOfAction = 1.5f, .power = 0.5f}),
       "0D 00 00 C0 3F CD 0C 00 00 00 3F"},
      {Sent(RecMatch::PlayerActions{.changeAimActions = {{}}}), "0A 00"},
      {Sent(RecMatch::ChangeCueShowAction{.showCue = true}), "C8 0C 01"},
      {Sent(RecMatch::PoolGameParams{.player2Name = "A"}), "82 01 01 41"},
      {Sent(RecMatch::PoolGameParams{.tableConfigIndex = -1}), "18 FF FF FF FF FF FF FF FF FF 01"},
      {Sent(RecMatch::HitBallParams{.cuePosition = Snooker::NXPhyTransform{}}), "12 00"},
      {Sent(RecMatch::RecPlayerTurn{.potBallTypes = {0, 3}}), "70 00 70 03"},
      {Sent(Snooker::MultiplayerRooms::RoomInfo{.arenaIndexes = {3, 0}}), "B8 05 03 B8 05 00"},
      {Sent(Pool::GameScore{.playerShots = {{}}}), "0A 00"},
      {Sent(Pool::BoardState::BallState{.ballIndex = 3, .isInGame = true}), "08 03 28 01"},
      {Sent(Pool::Quaternion{.w = 1}), "25 00 00 80 3F"},
      {Sent(Pool::StartTurnParams{.repositionType = 1, .touchingBallsIndexes = {3, 7}}), "30 01 50 03 50 07"},
      {Sent(Pool::PoolGameState{.playerTagThatWonServerId = 0}), "28 00"},
      {Sent(Pool::TurnGameState{.isDefined = true}), "18 01"},
  };
  for (const auto& test : cases) EXPECT_EQ(test.sent, test.expected);
}

// Numbers in a list may come one per tag or packed behind a single tag and a length. Both forms
// can be mixed in one message, and the elements keep the order in which they arrive.
TEST(PeerMessages, ReadListsOfNumbersInEitherForm) {
  // 1A 02 packs the two bytes 00 and 05 for field 3, and 18 07 then adds a single 7 to the same
  // field.
  EXPECT_EQ(Received<Snooker::StageChallengeSetup>("1A 02 00 05 18 07").classifiers, (std::vector{0, 5, 7}));
  EXPECT_EQ(Received<RecMatch::RecPlayerTurn>("72 03 01 02 03 70 04").potBallTypes,
            (std::vector{1, 2, 3, 4}));
  EXPECT_EQ(Received<Snooker::MultiplayerRooms::RoomInfo>("B8 05 03 BA 05 02 00 01").arenaIndexes,
            (std::vector{3, 0, 1}));

  // Another field may stand between two elements of a list; the second element is still added to
  // the first and doesn't start the list anew.
  const auto turn = Received<Pool::StartTurnParams>("50 03 08 01 50 07");
  EXPECT_EQ(turn.touchingBallsIndexes, (std::vector{3, 7}));
  EXPECT_EQ(turn.activePlayerServerId, 1);
  // A packed list of length 0 is valid and adds nothing.
  EXPECT_EQ(Received<Pool::StartTurnParams>("52 00").touchingBallsIndexes, std::vector<int32_t>{});
}

// A field absent from the bytes keeps the default of its C++ member, which need not be zero.
// Changing such a default therefore changes what a message that leaves the field out means to us.
TEST(PeerMessages, StartFromTheirOwnDefaultsWhenRead) {
  const auto turn = Received<Pool::StartTurnParams>("");
  EXPECT_EQ(turn.activePlayerServerId, -1);
  EXPECT_EQ(turn.repositionType, 2);
  // The bytes set a different field, so the default also holds in a message that isn't empty.
  EXPECT_EQ(Received<Snooker::Challenge>("10 01").topAimLengthMult, 1.0f);
}

}  // namespace
}  // namespace rivetta
