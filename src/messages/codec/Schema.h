// What the reader and the writer know about a type: constant tables that Describe.h derives from the
// record declarations. Objects are passed beside their schema as untyped pointers, so one compiled
// reader and one compiled writer serve every record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <typeinfo>

#include "messages/ProtoValue.h"

namespace rivetta::proto {

// The only tag of an enumeration that travels on its own.
inline constexpr uint32_t rootEnumerationTag = 1;

enum class ValueKind { Int32, Int64, Bool, Enumeration, Float, Double, Text, Bytes, Record };

enum class WrittenWhen { NotDefault, Always, Present, EachElement };

// Reaches the values in a member, which may be a single value, an optional or a list.
struct Holder {
  size_t (*count)(const void* member);
  const void* (*at)(const void* member, size_t index);
  // Where the next value read belongs: the one held, made if absent, or a new last element of a list.
  void* (*receive)(void* member);
};

struct TypeSchema;

struct FieldSchema {
  uint32_t tag = 0;
  const char* name = nullptr;
  ValueKind kind = ValueKind::Int32;
  WrittenWhen writtenWhen = WrittenWhen::NotDefault;
  double defaultValue = 0;
  const TypeSchema* valueType = nullptr;  // of a nested record or an enumeration
  const Holder* holder = nullptr;
  void* (*member)(void* record) = nullptr;

  size_t CountIn(const void* record) const { return holder->count(member(const_cast<void*>(record))); }
  const void* ValueIn(const void* record, size_t index) const {
    return holder->at(member(const_cast<void*>(record)), index);
  }
  void* ReceiveIn(void* record) const { return holder->receive(member(record)); }
};

struct TypeSchema {
  const std::type_info* type = nullptr;
  ProtoValue (*create)() = nullptr;
  std::span<const FieldSchema> fields{};                    // in ascending tag order
  std::string* (*extension)(void*, bool create) = nullptr;  // extensible records only
  int32_t memberCount = 0;                                  // enumerations only

  bool isEnumeration() const { return memberCount > 0; }
  const FieldSchema* FindField(uint32_t tag) const;

  // Null for a plain record and for one that has kept nothing.
  const std::string* UnknownFieldsIn(const void* record) const {
    return extension ? extension(const_cast<void*>(record), false) : nullptr;
  }

  // Throws unless this enumeration has a member with that value.
  void RequireMember(int64_t value) const;
};

// An enumeration object may not be accessed through an int32_t pointer; these copy its bytes.
int32_t LoadEnumeration(const void* object);
void StoreEnumeration(void* object, int32_t value);

// A type's name as the source spells it, for error messages.
std::string NameOf(const std::type_info& type);

}  // namespace rivetta::proto
