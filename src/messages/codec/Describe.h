// Derives `schemaOf<T>` from the declaration of a record or an enumeration, at compile time. This is
// the costly part of the library to compile, so only the registry includes it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "messages/Record.h"
#include "messages/codec/Schema.h"

namespace rivetta::proto {

// False, not an error, for a type without RecordType. A struct derived from a record inherits the
// base's RecordType and so does not count as a record itself.
template <class T>
concept Record = std::is_same_v<typename T::RecordType, T>;

// Declared ahead because the two depend on each other: schemaOf calls it, and describing a record
// takes the address of schemaOf for its nested types.
template <class T>
consteval TypeSchema DescribeType();

template <class T>
inline constexpr TypeSchema schemaOf = DescribeType<T>();

// Lets the codec treat each kind of member alike: Count says how many values it holds, At points
// to one, and Receive points to where the next one read should go. A plain member holds exactly
// one value, so the default test, not the count, decides whether it is written.
template <class T>
struct Holding {
  static_assert(!Record<T> && !std::is_same_v<T, ByteString>,
                "records and bytes may be absent: use std::optional");
  using Value = T;
  static constexpr WrittenWhen writtenWhen = WrittenWhen::NotDefault;

  static size_t Count(const void*) { return 1; }
  static const void* At(const void* member, size_t) { return member; }
  static void* Receive(void* member) { return member; }
};

template <class T>
struct Holding<std::optional<T>> {
  using Value = T;
  static constexpr WrittenWhen writtenWhen = WrittenWhen::Present;

  static size_t Count(const void* member) {
    return static_cast<const std::optional<T>*>(member)->has_value();
  }
  static const void* At(const void* member, size_t) {
    // The first star reaches the optional and the second its value, so this is valid only while
    // Count gives 1.
    return &**static_cast<const std::optional<T>*>(member);
  }
  static void* Receive(void* member) {
    auto& held = *static_cast<std::optional<T>*>(member);
    // Not emplace(): clang holds a nested record not to be default-constructible once it is in an optional.
    return held ? &*held : &held.emplace(T{});
  }
};

// Bytes inside an optional or a list do not open up here: the outer holder is matched first, and
// its Value is the whole ByteString.
template <class T>
struct Holding<std::vector<T>> {
  using Value = T;
  static constexpr WrittenWhen writtenWhen = WrittenWhen::EachElement;

  static size_t Count(const void* member) { return static_cast<const std::vector<T>*>(member)->size(); }
  static const void* At(const void* member, size_t index) {
    return &(*static_cast<const std::vector<T>*>(member))[index];
  }
  // Appends on each call. The pointer is good only until the next append, which may move the
  // elements.
  static void* Receive(void* member) { return &static_cast<std::vector<T>*>(member)->emplace_back(); }
};

template <class Member>
inline constexpr Holder holderOf{Holding<Member>::Count, Holding<Member>::At, Holding<Member>::Receive};

// Types must match exactly, so uint32_t, for one, reaches the throw, and so does a list inside a
// list of numbers.
template <class T>
consteval ValueKind KindOf() {
  if (std::is_same_v<T, int32_t>) return ValueKind::Int32;
  if (std::is_same_v<T, int64_t>) return ValueKind::Int64;
  if (std::is_same_v<T, bool>) return ValueKind::Bool;
  if (std::is_same_v<T, float>) return ValueKind::Float;
  if (std::is_same_v<T, double>) return ValueKind::Double;
  if (std::is_same_v<T, std::string>) return ValueKind::Text;
  if (std::is_same_v<T, ByteString>) return ValueKind::Bytes;
  if (std::is_enum_v<T>) return ValueKind::Enumeration;
  if (Record<T>) return ValueKind::Record;
  throw "this type has no wire form";  // evaluated while compiling, so it is a build error
}

// Turns a member pointer fixed at compile time into an ordinary function, so one FieldSchema type
// can serve every record. The result is the whole member, such as the optional itself, for the
// holder to open.
template <class Owner, auto member>
void* MemberOf(void* record) {
  return &(static_cast<Owner*>(record)->*member);
}

template <int tag, class Owner, class Member, Member Owner::*member>
consteval FieldSchema DescribeField(FieldDeclaration<tag, member> declared) {
  using Value = typename Holding<Member>::Value;
  FieldSchema field{
      .tag = tag,
      .name = declared.name,
      .kind = KindOf<Value>(),
      .writtenWhen = declared.isRequired ? WrittenWhen::Always : Holding<Member>::writtenWhen,
      .defaultValue = declared.defaultValue,
      .holder = &holderOf<Member>,
      .member = &MemberOf<Owner, member>,
  };
  // Other kinds have no schema to point to; `if constexpr` keeps schemaOf from being instantiated
  // for them.
  if constexpr (Record<Value> || std::is_enum_v<Value>) field.valueType = &schemaOf<Value>;
  return field;
}

// Walks down from the highest tag; `found` counts the fields above `limit`.
template <Record T, int limit = highestTag, size_t found = 0>
consteval auto DescribeFields() {
  // Used only for its type, to choose an overload, and never dereferenced.
  constexpr Tag<limit>* upToLimit = nullptr;
  // Fails once no tag at or below `limit` is declared, which ends the recursion.
  if constexpr (requires { T::template FieldUpTo<T>(upToLimit); }) {
    constexpr auto declared = T::template FieldUpTo<T>(upToLimit);
    auto fields = DescribeFields<T, declared.tag - 1, found + 1>();
    // Fills the array from the back, so fields end up in ascending tag order however they were
    // declared. With tags 1, 2 and 5, tag 5 is found first and goes to index 3 - 1 - 0 = 2; the
    // search resumes at 4, puts tag 2 at index 1, then tag 1 at index 0.
    fields[fields.size() - 1 - found] = DescribeField(declared);
    return fields;
  } else {
    return std::array<FieldSchema, found>{};
  }
}

template <Record T>
inline constexpr auto fieldsOf = DescribeFields<T>();

// May return null when `create` is false and the record has no unknown fields.
template <Record T>
std::string* ExtensionOf(void* record, bool create) {
  return static_cast<T*>(record)->GetExtensionObject(create);
}

template <class T>
consteval TypeSchema DescribeType() {
  TypeSchema schema{.type = &typeid(T), .create = ProtoValue::Default<T>};
  if constexpr (std::is_enum_v<T>) {
    static_assert(sizeof(T) == sizeof(int32_t));
    // Members count up from 0, so a last member of value 4 gives a count of 5.
    schema.memberCount = static_cast<int32_t>(LastMember(T{})) + 1;
  } else {
    schema.fields = fieldsOf<T>;
    // Plain records have no such method, and their `extension` stays unset.
    if constexpr (requires { &T::GetExtensionObject; }) schema.extension = ExtensionOf<T>;
  }
  return schema;
}

}  // namespace rivetta::proto
