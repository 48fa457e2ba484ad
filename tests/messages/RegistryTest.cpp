/*
 * Checks the numbering that ties each message type to a key, and the reading and writing that goes
 * by such a key instead of a C++ type. The registry tests cover the mapping in both directions;
 * the dispatch tests cover new, merged, wrong and missing values, for records as well as
 * enumerations. Reading by key takes its input by reference and moves it past what was read, which
 * several tests use to see how much was consumed.
 */
#include <gtest/gtest.h>

#include "messages/Samples.h"
#include "messages/backend/FBResponse.h"
#include "messages/codec/Registry.h"
#include "messages/save/Match3Stages.h"
#include "messages/save/RoomDecoration.h"
#include "messages/shared/online/WinningsDAO.h"
#include "messages/shared/player/MultiplayerStats.h"
#include "messages/shared/snooker/InternalColor.h"

namespace rivetta {
namespace {

using namespace ProtoModels;
using namespace samples;
using Reason = ProtoError::Reason;

template <class T>
int KeyOf() {
  return ProtoSerializer::GetKeyImpl(typeid(T));
}

TEST(Registry, HoldsEveryTypeUnderOneKey) {
  for (int key = 0; key < ProtoSerializer::keyCount; ++key) {
    // These two keys name no type; the dispatch test below relies on that.
    if (key == 257 || key == 258) continue;
    const proto::TypeSchema* schema = proto::SchemaOfKey(key);
    ASSERT_NE(schema, nullptr) << key;
    // Key to schema to key must lead back to the start, so no type can sit under two keys.
    EXPECT_EQ(ProtoSerializer::GetKeyImpl(*schema->type), key);
    for (const proto::FieldSchema& field : schema->fields) {
      // Fields such as numbers and texts have no value type; those that do must refer to a
      // registered one.
      if (!field.valueType) continue;
      EXPECT_NE(ProtoSerializer::GetKeyImpl(*field.valueType->type), ProtoSerializer::noKey) << field.name;
    }
  }
}

TEST(Registry, KeepsItsFixedKeys) {
  EXPECT_EQ(KeyOf<FBModels::Response>(), 0);
  EXPECT_EQ(KeyOf<Lead::Leaderboard::Ranking>(), 146);
  EXPECT_EQ(KeyOf<MultiplayerStats>(), 176);
  EXPECT_EQ(KeyOf<Snooker::InternalColor>(), 284);
  EXPECT_EQ(KeyOf<WinningsDAO>(), 373);
}

TEST(Registry, KnowsOnlyExactTypes) {
  // Adds nothing to its base, yet has a type of its own, so it must not be taken for the base.
  struct Derived : RoomDecoration {};
  EXPECT_EQ(KeyOf<Derived>(), ProtoSerializer::noKey);
  EXPECT_TRUE(FailsWith(Reason::UnregisteredType, [] { ProtoSerializer::Serialize(Derived{}); }));
  EXPECT_TRUE(FailsWith(Reason::UnregisteredType, [] { ProtoSerializer::Deserialize<Derived>(""); }));
}

TEST(DispatchByKey, DoesNothingForAKeyThatNamesNoType) {
  // One below the range, the two gaps inside it, and one past its end.
  for (const int key : {-1, 257, 258, ProtoSerializer::keyCount}) {
    EXPECT_EQ(Encode(key, ProtoValue::Of(Match3Stages{.passedStages = 1})), "");
    std::string_view input = "\x08\x01";
    EXPECT_FALSE(ProtoSerializer::Deserialize(key, {}, input));
    // The input must be left unread, not skipped.
    EXPECT_EQ(input.size(), 2u);
  }
}

TEST(DispatchByKey, ReadsANewRecordOrMergesIntoTheOneGiven) {
  std::string_view input = "\x08\x03";
  ProtoValue stages = ProtoSerializer::Deserialize(KeyOf<Match3Stages>(), {}, input);
  EXPECT_TRUE(input.empty());

  // 12 02 opens a nested record of two bytes, in which 10 01 sets stageIndex to 1. The
  // passedStages of 3 from the first read must survive the merge.
  input = "\x12\x02\x10\x01";
  stages = ProtoSerializer::Deserialize(KeyOf<Match3Stages>(), std::move(stages), input);
  ASSERT_NE(stages.As<Match3Stages>(), nullptr);
  EXPECT_EQ(*stages.As<Match3Stages>(), (Match3Stages{.passedStages = 3, .stages = {{.stageIndex = 1}}}));
}

TEST(DispatchByKey, RefusesAMissingValueOrOneOfAnotherType) {
  for (const int key : {KeyOf<RoomDecoration>(), KeyOf<BoosterType>()}) {
    // Left empty so that the refusal can come only from the value's type, not from bad bytes.
    std::string_view input;
    EXPECT_TRUE(FailsWith(Reason::MissingObject, [&] { Encode(key, {}); }));
    EXPECT_TRUE(FailsWith(Reason::InvalidCast, [&] { Encode(key, ProtoValue::Of(Match3Stages{})); }));
    EXPECT_TRUE(FailsWith(Reason::InvalidCast,
                          [&] { ProtoSerializer::Deserialize(key, ProtoValue::Of(Match3Stages{}), input); }));
  }
}

// Here zero is written too, as 08 00. A plain int32_t is accepted in place of the enumeration, but
// has to name a member: 2 does and 3 doesn't.
TEST(DispatchByKey, WritesAnEnumerationAsFieldOne) {
  const int key = KeyOf<BoosterType>();
  EXPECT_EQ(ToHex(Encode(key, ProtoValue::Of(BoosterType::BombBooster))), "08 00");
  EXPECT_EQ(ToHex(Encode(key, ProtoValue::Of(int32_t{2}))), "08 02");
  EXPECT_TRUE(FailsWith(Reason::EnumerationOutOfRange, [&] { Encode(key, ProtoValue::Of(int32_t{3})); }));
  EXPECT_EQ(ProtoSerializer::Deserialize<BoosterType>("\x08\x02"), BoosterType::DiscoBooster);
}

// Reading by key expects no tag before the number, unlike the typed call above. 02 gives
// DiscoBooster and replaces the 1 passed in; the 03 left in the input is then refused.
TEST(DispatchByKey, ReadsOnlyTheValueOfAnEnumeration) {
  const int key = KeyOf<BoosterType>();
  std::string_view input = "\x02\x03";
  const ProtoValue booster = ProtoSerializer::Deserialize(key, ProtoValue::Of(int32_t{1}), input);
  ASSERT_NE(booster.As<BoosterType>(), nullptr);
  EXPECT_EQ(*booster.As<BoosterType>(), BoosterType::DiscoBooster);
  EXPECT_TRUE(
      FailsWith(Reason::EnumerationOutOfRange, [&] { ProtoSerializer::Deserialize(key, {}, input); }));
}

}  // namespace
}  // namespace rivetta
