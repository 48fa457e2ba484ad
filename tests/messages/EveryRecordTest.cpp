// Properties that hold for every registered record, so a new record is tested by registering it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>

#include "messages/Record.h"
#include "messages/Samples.h"

namespace rivetta {
namespace {

using namespace samples;
using proto::ValueKind;

// Declared ahead because SameValue and SameRecord call each other for nested records.
bool SameRecord(const proto::TypeSchema& schema, const void* left, const void* right);

template <class T>
bool Same(const void* left, const void* right) {
  // The pointers carry no type, so T has to be exactly the type that the field stores.
  return *static_cast<const T*>(left) == *static_cast<const T*>(right);
}

bool SameValue(const proto::FieldSchema& field, const void* left, const void* right) {
  switch (field.kind) {
    case ValueKind::Int32: return Same<int32_t>(left, right);
    case ValueKind::Int64: return Same<int64_t>(left, right);
    case ValueKind::Bool: return Same<bool>(left, right);
    case ValueKind::Float: return Same<float>(left, right);
    case ValueKind::Double: return Same<double>(left, right);
    case ValueKind::Text: return Same<std::string>(left, right);
    case ValueKind::Bytes: return Same<ByteString>(left, right);
    // The enumeration's C++ type is not known here, so both sides are loaded as plain numbers.
    case ValueKind::Enumeration: return proto::LoadEnumeration(left) == proto::LoadEnumeration(right);
    case ValueKind::Record: return SameRecord(*field.valueType, left, right);
  }
  return false;
}

// Walks the schema instead of using operator==, so it works for a type known only by its key.
bool SameRecord(const proto::TypeSchema& schema, const void* left, const void* right) {
  for (const proto::FieldSchema& field : schema.fields) {
    // Must come before the loop: with equal counts, each index is valid on both sides.
    if (field.CountIn(left) != field.CountIn(right)) return false;
    for (size_t index = 0; index < field.CountIn(left); ++index) {
      if (!SameValue(field, field.ValueIn(left, index), field.ValueIn(right, index))) return false;
    }
  }
  const std::string* leftKept = schema.UnknownFieldsIn(left);
  const std::string* rightKept = schema.UnknownFieldsIn(right);
  // The texts are compared when both records keep unknown fields. Otherwise comparing the pointers
  // gives true if both are null and false if just one is.
  return leftKept && rightKept ? *leftKept == *rightKept : leftKept == rightKept;
}

// Reads the bytes and writes the result again, or returns nullopt if reading refuses them.
std::optional<std::string> Recode(int key, const std::string& bytes) {
  // A copy of the exact size, so that the address sanitizer sees a read one byte past the end.
  const std::vector<char> exact(bytes.begin(), bytes.end());
  ProtoValue record;
  try {
    record = ProtoSerializer::Deserialize(key, {exact.data(), exact.size()});
  } catch (const ProtoError&) {
    return std::nullopt;
  }
  // Stays outside the try block: a record that was read but can't be written is a failure of the
  // test, not a refusal.
  return Encode(key, record);
}

// Makes one random change: cuts the tail off, alters the low three bits of a byte, replaces a
// byte, puts a very long number in its place, or drops it. The bytes must not be empty, as the
// position is taken modulo their size. The result may happen to equal the input.
std::string Damage(std::string bytes, std::mt19937& random) {
  static const std::array hugeNumbers{FromHex("FF FF FF FF 07"), FromHex("81 80 80 80 10"),
                                      FromHex("FF FF FF FF FF FF FF FF FF 01")};
  const size_t at = random() % bytes.size();
  switch (random() % 5) {
    case 0: return bytes.substr(0, at);
    // In a tag byte the low three bits are the wire type, so 08 can become 0A: the same field, now
    // announced as having a length.
    case 1: bytes[at] = static_cast<char>((bytes[at] & ~7) | static_cast<int>(random() % 8)); return bytes;
    case 2: bytes[at] = static_cast<char>(random()); return bytes;
    case 3: return bytes.replace(at, 1, hugeNumbers[random() % hugeNumbers.size()]);
    default: return bytes.erase(at, 1);
  }
}

TEST(EveryRecord, SurvivesARoundTripWithEveryFieldSet) {
  for (const auto& [key, schema] : RegisteredRecords()) {
    const ProtoValue filled = FilledRecord(*schema);
    const ProtoValue read = ProtoSerializer::Deserialize(key, Encode(key, filled));
    EXPECT_TRUE(SameRecord(*schema, filled.data(), read.data())) << proto::NameOf(*schema->type);
  }
}

TEST(EveryRecord, WritesOnlyItsRequiredFieldsWhenNew) {
  for (const auto& [key, schema] : RegisteredRecords()) {
    // One such field is enough to make a new record's bytes non-empty; without any, nothing may be
    // written at all.
    const bool hasRequiredField = std::ranges::any_of(
        schema->fields, [](const auto& field) { return field.writtenWhen == proto::WrittenWhen::Always; });
    EXPECT_EQ(Encode(key, schema->create()).empty(), !hasRequiredField) << proto::NameOf(*schema->type);
  }
}

// The cut always falls inside a value. For instance, a record that ends in the kept unknown field
// C0 3E 07 is left with the tag C0 3E and no value.
TEST(EveryRecord, RefusesItsBytesWithTheLastOneMissing) {
  for (const auto& [key, schema] : RegisteredRecords()) {
    std::string bytes = Encode(key, FilledRecord(*schema));
    // A record that writes nothing has no last byte to remove.
    if (bytes.empty()) continue;
    bytes.pop_back();
    EXPECT_EQ(Recode(key, bytes), std::nullopt) << proto::NameOf(*schema->type);
  }
}

TEST(EveryRecord, ReadsDamagedBytesAsAnErrorOrAsASoundRecord) {
  constexpr int damagesPerRecord = 60;
  // The fixed seed gives the same damage on each run, so a failure can be repeated.
  std::mt19937 random(1);
  int refused = 0;
  int accepted = 0;
  for (const auto& [key, schema] : RegisteredRecords()) {
    const std::string intact = Encode(key, FilledRecord(*schema));
    for (int round = 0; round < damagesPerRecord && !intact.empty(); ++round) {
      const std::string damaged = Damage(intact, random);
      const std::optional<std::string> recoded = Recode(key, damaged);
      // Picks the counter to raise; both branches are variables, so the result can be incremented.
      ++(recoded ? accepted : refused);
      if (!recoded) continue;
      // The damaged bytes themselves needn't come back, since a record can be encoded in more than
      // one way. What was written from the record must, though: reading and writing it again has
      // to give the same bytes.
      ASSERT_EQ(Recode(key, *recoded), recoded) << key << ' ' << ToHex(damaged);
    }
  }
  // Without these two checks the test would also pass if reading refused everything or accepted
  // everything.
  EXPECT_GT(refused, 0);
  EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace rivetta
