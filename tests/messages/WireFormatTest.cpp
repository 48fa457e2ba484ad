// The exact bytes that saves and peers rely on.
#include <gtest/gtest.h>

#include <limits>

#include "messages/Samples.h"
#include "messages/backend/CloudSyncData.h"
#include "messages/backend/Leaderboards.h"
#include "messages/backend/MessageList.h"
#include "messages/backend/StatusMessage.h"
#include "messages/save/AnalyticsDAO.h"
#include "messages/save/CloudSyncInfo.h"
#include "messages/save/Match3Stages.h"
#include "messages/save/PlayerModel.h"
#include "messages/save/RoomDecoration.h"
#include "messages/shared/bocce/Messages.h"
#include "messages/shared/learning/ANNComitee.h"
#include "messages/shared/pool/GameState.h"
#include "messages/shared/promotions/CurrencyExchange.h"
#include "messages/shared/roomserver/RoomMessages.h"
#include "messages/shared/snooker/Challenge.h"
#include "messages/shared/snooker/InternalColor.h"

namespace rivetta {
namespace {

using namespace ProtoModels;
using namespace samples;
using Reason = ProtoError::Reason;
using Stage = Match3Stages::Stage;
using CloudSyncFile = CloudSyncData::CloudSyncFile;
using PoolTurn = PoolGameTypeOnlineSerialization::StartTurnParams;
using Node = ANNComitee::ANNData::ANNLayerData::ANNNodeData;

// Gives the encoding as spaced hex, so that a failed comparison shows the differing bytes as
// readable text.
template <class T>
std::string Written(const T& value) {
  return ToHex(ProtoSerializer::Serialize(value));
}

// Reads from hex into a new record, so whatever the bytes do not mention stays at its default.
template <class T>
T Read(std::string_view hex) {
  return ProtoSerializer::Deserialize<T>(FromHex(hex));
}

// A round trip shows in one string what a record keeps, in which order and in which form,
// including unknown fields and lists that arrived packed.
template <class T>
std::string Rewritten(std::string_view hex) {
  return Written(Read<T>(hex));
}

// A header is the tag times eight plus the wire type, itself written as a varint: 48 is 72, so tag
// 9 with type 0, and 98 05 is 24 + 5 * 128 = 664, so tag 83 with type 0.
TEST(Writing, EncodesEachKindOfValue) {
  EXPECT_EQ(Written(PlayerModel{.coins = 250}), "48 FA 01");
  // A negative integer goes out as its 64-bit two's complement: nine groups of seven bits and one
  // last bit, so ten bytes.
  EXPECT_EQ(Written(PlayerModel{.coins = -1}), "48 FF FF FF FF FF FF FF FF FF 01");
  // Four empty groups of seven bits come first, then 10, which is bit 4 of the group that starts
  // at bit 28: 4 + 28 = 32.
  EXPECT_EQ(Written(PlayerModel{.creationTime = int64_t{1} << 32}), "58 80 80 80 80 10");
  EXPECT_EQ(Written(PlayerModel{.handedness = HandednessSettings::LeftHand}), "98 05 01");
  EXPECT_EQ(Written(MultiplayerStats::GameStats{.opponentLevel = 1.5}), "B1 01 00 00 00 00 00 00 F8 3F");
  EXPECT_EQ(Written(Snooker::InternalColor{.r = 1}), "1D 00 00 80 3F");
  EXPECT_EQ(Written(NXServ::MultiPartMessage{.Data = ByteString{std::byte{0xFE}}}), "C2 06 01 FE");
  // The room takes five bytes, 0A 01 41 10 01, which is the length written after its header; the
  // last 10 01 belongs to the outer record.
  EXPECT_EQ(Written(RoomDecoration{.rooms = {{.name = "A", .isPassed = true}}, .selectedRoomIndex = 1}),
            "0A 05 0A 01 41 10 01 10 01");
}

// Negative zero equals the default zero, so it is left out and its sign is lost. NaN equals
// nothing, not even itself, so it is written.
TEST(Writing, ComparesFloatsAsNumbers) {
  EXPECT_EQ(Written(PlayerModel{.energy = -0.0f, .rankLevelDouble = -0.0}), "");
  EXPECT_EQ(Written(PlayerModel{.energy = std::numeric_limits<float>::quiet_NaN()}), "BD 02 00 00 C0 7F");
}

// An empty name, nested record or byte string still gets a header with length 0, since leaving it
// out would read back as absent. For snapshotGUID the empty text is the default, so nothing is
// written.
TEST(Writing, KeepsEmptyApartFromAbsent) {
  EXPECT_EQ(Written(RoomDecoration::Room{.name = ""}), "0A 00");
  EXPECT_EQ(Written(PlayerModel{.multiplayerStats = MultiplayerStats{}}), "82 08 00");
  EXPECT_EQ(Written(NXServ::MultiPartMessage{.Data = ByteString{}}), "C2 06 00");
  EXPECT_EQ(Written(CloudSyncData{.snapshotGUID = ""}), "");
}

// The rule that leaves out defaults does not reach into lists: a zero, an empty text or an empty
// record is written, or the list would come back shorter. Numbers get a header per element instead
// of one shared run.
TEST(Writing, WritesEveryElementOfAListAndNeverPacksIt) {
  EXPECT_EQ(Written(Stage{.forbittenBoosters = {BoosterType::BombBooster, BoosterType::DiscoBooster}}),
            "20 00 20 02");
  EXPECT_EQ(Written(CollectableItemsModel::Deck{.items = {"a", ""}}), "0A 01 61 0A 00");
  EXPECT_EQ(Written(Match3Stages{.stages = {Stage{}, Stage{}}}), "12 00 12 00");
}

TEST(Writing, WritesRequiredFieldsAtTheirDefaults) {
  EXPECT_EQ(Written(StatusMessage{}), "08 00");
  EXPECT_EQ(Written(CloudSyncFile{}), "10 00");
  EXPECT_EQ(Written(CompetitionMessage{}), "08 00 18 00");
  EXPECT_EQ(Written(CurrencyExchange{}), "11 00 00 00 00 00 00 00 00");
}

// What is left out is the member's own default, not zero: these fields start at -1, 2 and 1, so a
// zero there must be written or it would read back as that default.
TEST(Writing, WritesZeroWhereTheDefaultIsSomethingElse) {
  EXPECT_EQ(Written(PoolTurn{.activePlayerServerId = -1, .repositionType = 2}), "");
  EXPECT_EQ(Written(PoolTurn{.activePlayerServerId = 0, .repositionType = 0}), "08 00 30 00");
  EXPECT_EQ(Written(Snooker::Challenge{.topAimLengthMult = 1}), "");
  EXPECT_EQ(Written(Snooker::Challenge{.topAimLengthMult = 0}), "A5 04 00 00 00 00");
}

// These members have no tag, so they never reach the bytes, and input under tags 1 to 3 leaves the
// record equal to a new one.
TEST(Writing, LeavesOutMembersWithoutATag) {
  EXPECT_EQ(Written(AnalyticsDAO{.version = 1, .sessionNum = 5, .lastTimeWhenExited = 9}), "");
  EXPECT_EQ(Read<AnalyticsDAO>("08 01 10 05 18 09"), AnalyticsDAO{});
}

// 3 and -1 lie just outside the members 0 to 2. Writing refuses them, so no bytes are produced
// that reading would reject.
TEST(Writing, RefusesAnEnumerationValueOutOfRange) {
  for (const int value : {3, -1}) {
    const Match3Stages stages{.stages = {Stage{.forbittenBoosters = {static_cast<BoosterType>(value)}}}};
    EXPECT_TRUE(FailsWith(Reason::EnumerationOutOfRange, [&] { Written(stages); })) << value;
  }
}

// For a number or a text the later value wins, even an empty one, while byte strings are joined. A
// nested record is merged: the second one sets userBucket to 9 and leaves the flag from the first.
// List elements are appended as records of their own, even with other fields between them.
TEST(Reading, ResolvesAFieldThatComesTwice) {
  EXPECT_EQ(Read<PlayerModel>("48 01 48 02").coins, 2);
  EXPECT_EQ(Read<RoomDecoration::Room>("0A 01 41 0A 00").name, "");
  EXPECT_EQ(Rewritten<NXServ::MultiPartMessage>("C2 06 02 01 02 C2 06 00 C2 06 01 03"), "C2 06 03 01 02 03");
  EXPECT_EQ(Read<PlayerModel>("CA 05 04 08 07 18 01 CA 05 02 08 09").experiments,
            (ExperimentsData{.userBucket = 9, .isUserBucketSet = true}));
  EXPECT_EQ(Rewritten<Match3Stages>("12 02 10 01 08 05 12 02 18 01"), "08 05 12 02 10 01 12 02 18 01");
}

// A zero that is present in the bytes overwrites the 4, an absent field leaves the 5 alone, and a
// list grows behind what it already held.
TEST(Reading, MergesIntoARecordThatHoldsData) {
  PoolTurn turn{.activePlayerServerId = 5, .ballOnType = 4, .touchingBallsIndexes = {1}};
  ProtoSerializer::Merge(FromHex("40 00 50 03"), turn);
  EXPECT_EQ(turn, (PoolTurn{.activePlayerServerId = 5, .ballOnType = 0, .touchingBallsIndexes = {1, 3}}));
}

// Being required binds the writer alone: empty input is accepted, though writing the same record
// gives 08 00 18 00.
TEST(Reading, DoesNotInsistOnRequiredFields) {
  EXPECT_EQ(Read<CompetitionMessage>(""), CompetitionMessage{});
}

// Tag 10 arrives here as a varint (50), a packed run (52) and a fixed32 (55), and the order of
// arrival is kept across all three. A run of length 0 adds nothing, and rewriting unpacks the
// runs.
TEST(Reading, LetsPackedRunsAndSingleElementsAlternate) {
  EXPECT_EQ(Read<PoolTurn>("50 03 52 02 04 05 50 06 52 00 55 07 00 00 00").touchingBallsIndexes,
            (std::vector{3, 4, 5, 6, 7}));
  EXPECT_EQ(Rewritten<Stage>("20 01 22 02 00 02 20 01"), "20 01 20 00 20 02 20 01");
  EXPECT_EQ(Read<Node>("09 00 00 00 00 00 00 E0 3F 0A 08 00 00 00 00 00 00 F8 3F").weights,
            (std::vector{0.5, 1.5}));
}

// A fixed32 is sign-extended when the member is wider, so FE FF FF FF is -2 in creationTime too
// and not 4294967294.
TEST(Reading, TakesIntegersInFixedWidthToo) {
  EXPECT_EQ(Read<PlayerModel>("4D FE FF FF FF").coins, -2);
  EXPECT_EQ(Read<PlayerModel>("49 FE FF FF FF FF FF FF FF").coins, -2);
  EXPECT_EQ(Read<PlayerModel>("5D FE FF FF FF").creationTime, -2);
  EXPECT_EQ(Read<PlayerModel>("59 00 00 00 00 01 00 00 00").creationTime, int64_t{1} << 32);
}

// Several cases would pass if a number were narrowed before its check. The header C8 80 80 80 10
// is 2^32 + 72, whose low half is the valid 48; a flag of 256 has a zero low byte; the length 81
// 80 80 80 10 is 2^32 + 1, whose low half fits the one byte left. A length of 2^64 - 1 would wrap
// when added to a position.
TEST(Reading, RefusesMalformedBytes) {
  const struct {
    const char* fault;
    const char* hex;
  } cases[] = {
      {"tag 0", "48 01 00 00"},
      {"a header of more than 32 bits", "C8 80 80 80 10 01"},
      {"a header cut short", "82"},
      {"a header without a value", "48"},
      {"a varint of eleven bytes", "48 80 80 80 80 80 80 80 80 80 80 01"},
      {"a float cut short", "BD 02 00 00 80"},
      {"an unknown field cut short", "C1 3E 00"},
      {"a flag of 2", "08 02"},
      {"a flag of 256", "08 80 02"},
      {"a flag as fixed32", "0D 01 00 00 00"},
      {"an enumeration as fixed32", "9D 05 01 00 00 00"},
      {"a single integer as a packed run", "4A 01 01"},
      {"a float as fixed64", "B9 02 00 00 00 00 00 00 00 00"},
      {"a double as fixed32", "95 06 00 00 00 00"},
      {"a text as a varint", "80 02 00"},
      {"a record as a varint", "C8 05 00"},
      {"a group", "C3 3E C4 3E"},
      {"an undefined wire type", "C6 3E 00"},
      {"a length past the end", "82 02 02 41"},
      {"a length whose low 32 bits would fit", "82 02 81 80 80 80 10 41"},
      {"a length that wraps around", "82 02 FF FF FF FF FF FF FF FF FF 01 41"},
      {"a value that runs out of its record", "CA 05 01 08 48 01"},
  };
  for (const auto& test : cases) {
    EXPECT_TRUE(FailsWith(Reason::MalformedInput, [&] { Read<PlayerModel>(test.hex); })) << test.fault;
  }
  // The run's single byte 80 announces another, which must not be taken from the 50 behind the
  // run.
  EXPECT_TRUE(FailsWith(Reason::MalformedInput, [] { Read<PoolTurn>("52 01 80 50 01"); }))
      << "a run cut short";
}

// The range is checked on the full 64 bits and inside packed runs as well: 81 80 80 80 10 is 2^32
// + 1, which would pass for member 1 if it were cut to 32 bits.
TEST(Reading, RefusesAnEnumerationValueOutOfRange) {
  for (const char* hex : {"20 03", "22 02 01 03", "20 FF FF FF FF FF FF FF FF FF 01", "20 81 80 80 80 10"}) {
    EXPECT_TRUE(FailsWith(Reason::EnumerationOutOfRange, [&] { Read<Stage>(hex); })) << hex;
  }
}

TEST(Reading, SaysWhereAndWhyItFailed) {
  try {
    Read<Match3Stages>("12 02 20 03");
    FAIL();
  } catch (const ProtoError& error) {
    // The message leads from the outermost type through the field names down to the value, so a
    // bad byte deep in a save can be found.
    EXPECT_STREQ(
        error.what(),
        "ProtoModels::Match3Stages: stages: forbittenBoosters: ProtoModels::BoosterType has no member 3");
  }
}

// The unknown fields use four wire types, each with its own way to find its end; one skipped by a
// wrong width would swallow or misread the known 08 03 between them.
TEST(UnknownFields, AreDroppedByAPlainRecord) {
  EXPECT_EQ(Rewritten<Match3Stages>("48 01 52 01 41 5D 00 00 00 00 08 03 61 00 00 00 00 00 00 00 00"),
            "08 03");
}

TEST(UnknownFields, FollowTheKnownOnesByteForByte) {
  // An over-long varint, a fixed32 and tag 19000, which other runtimes reserve.
  EXPECT_EQ(Rewritten<StatusMessage>("48 81 00 1D 01 02 03 04 08 01 C0 A3 09 05"),
            "08 01 48 81 00 1D 01 02 03 04 C0 A3 09 05");
  EXPECT_EQ(Rewritten<MessageDetails>("12 01 41 08 00"), "12 01 41 08 00");
}

// The outer record drops its 48 01, while the nested one keeps its 48 02 and moves it behind the
// known 10 07.
TEST(UnknownFields, AreKeptOrDroppedByEachNestedRecordsOwnKind) {
  EXPECT_EQ(Rewritten<CloudSyncInfo::CloudSyncFileInfo>("48 01 1A 04 48 02 10 07"), "1A 04 10 07 48 02");
}

// A receiver can read the envelope first to learn the kind. TurnId has no member there, so its
// bytes wait in unknownFields and are written back unchanged.
TEST(UnknownFields, LetAnyBocceMessageBeReadForItsKind) {
  const std::string hex =
      Written(NXBocce::PlayerControl{.MessageType = NXBocce::MsgType::MtPlayerControl, .TurnId = "a"});
  auto envelope = Read<NXBocce::MessageBase>(hex);
  EXPECT_EQ(envelope.MessageType, NXBocce::MsgType::MtPlayerControl);
  EXPECT_EQ(envelope.unknownFields, FromHex("AA 06 01 61"));
  EXPECT_EQ(Written(envelope), hex);
}

}  // namespace
}  // namespace rivetta
