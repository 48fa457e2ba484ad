// The vocabulary in which records are declared. A record is a plain value struct; each field states
// its Protocol Buffers tag where it is declared, and that is all the codec needs to know:
//
//   struct Reply {
//     PROTO_EXTENSIBLE_RECORD(Reply);
//     PROTO_REQUIRED_FIELD(1, bool, success);
//     PROTO_FIELD(2, std::string, message);
//     PROTO_FIELD(5, int32_t, serverId, -1);
//   };
//
// The C++ type of a field decides when it is written:
//
//   number, bool, enumeration   unless it holds its default (zero, or the last argument)
//   std::string                 unless it is empty
//   std::optional               whenever it holds a text, bytes or a record, even an empty one
//   std::vector                 once per element
//
// An enumeration counts up from 0 and names its last member in a `LastMember` overload beside it.
// Every record and enumeration also needs a key in codec/Registry.cpp. Saves and the backend rely on
// the tags: never change or reuse one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rivetta {

// The value of a field that carries opaque bytes.
using ByteString = std::vector<std::byte>;

namespace proto {

inline constexpr int highestTag = 255;

// Each tag derives from the one below it, so `FieldUpTo(Tag<n>*)` resolves to the record's field with
// the highest tag not above n. The codec walks a record that way, and a tag used twice does not compile.
template <int number>
struct Tag : Tag<number - 1> {};
template <>
struct Tag<0> {};

template <int number, auto member>
struct FieldDeclaration {
  static_assert(number >= 1 && number <= highestTag);
  static constexpr int tag = number;

  const char* name;
  bool isRequired;
  double defaultValue = 0;
};

}  // namespace proto
}  // namespace rivetta

// Opens a plain record, which drops the fields it does not declare.
#define PROTO_RECORD(Name) \
  using RecordType = Name; \
  bool operator==(const Name&) const = default

// Opens an extensible record, which keeps the fields it does not declare, byte for byte and in order of
// arrival, and writes them back after its own.
#define PROTO_EXTENSIBLE_RECORD(Name)                               \
  std::optional<std::string> unknownFields{};                       \
  std::string* GetExtensionObject(bool createIfMissing) {           \
    if (!unknownFields && createIfMissing) unknownFields.emplace(); \
    return unknownFields ? &*unknownFields : nullptr;               \
  }                                                                 \
  PROTO_RECORD(Name)

// Declares a field; a fourth argument gives a number a default other than zero.
#define PROTO_FIELD(tag, Type, name, ...) PROTO_DECLARE_FIELD(tag, Type, name, false, __VA_ARGS__)

// Declares a field that is written even at its default. Readers do not insist on it.
#define PROTO_REQUIRED_FIELD(tag, Type, name) PROTO_DECLARE_FIELD(tag, Type, name, true, )

#define PROTO_DECLARE_FIELD(tag, Type, name, isRequired, ...)                                    \
  template <class Self>                                                                          \
  static constexpr auto FieldUpTo(::rivetta::proto::Tag<tag>*) {                                 \
    return ::rivetta::proto::FieldDeclaration<tag, &Self::name>{#name, isRequired, __VA_ARGS__}; \
  }                                                                                              \
  Type name { __VA_ARGS__ }
