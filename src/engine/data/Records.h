// Reads and writes, as JSON, any record that lists its fields. Include it in .cpp files only.
//
// Reading overlays: a field that the data leaves out keeps its value, while a list is replaced whole. A field
// may be a flag, number, text, enumeration (by name or number), Json, vector ([x, y] or {"x", "y"}), Quat
// (likewise, or three Euler angles), Color ("#rrggbb[aa]", a list or {"r", ...}), Rect, Curve, another
// record, or a std::vector, array, optional, shared_ptr or text-keyed map of those. Any other type joins in
// by declaring, in its own namespace,
//
//   void ReadValue(const Json&, T&, const ReadContext&);
//   Json WriteValue(const T&, const WriteOptions&);
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Geometry.h"
#include "engine/data/Fields.h"
#include "engine/data/Json.h"

namespace rivetta {

// Our own files reject a member that names no field, since it is a typing mistake; a peer's text may hold
// more.
enum class UnknownFields { Reject, Ignore };

struct WriteOptions {
  bool omitDefaults = false;
  bool enumsAsNumbers = false;
};

// Where in a file a value lies. It refers to its parent, so it lives on the stack.
class ReadContext {
 public:
  explicit ReadContext(std::string_view file, UnknownFields unknownFields = UnknownFields::Reject)
      : unknownFields(unknownFields), name(file) {}

  ReadContext Member(std::string_view key) const { return {*this, key, 0}; }
  ReadContext Element(std::size_t position) const { return {*this, {}, position}; }

  // Throws a DataError such as "level1.json: slots[3].color: no such value".
  [[noreturn]] void Fail(std::string_view reason) const;

  // These fail for a value of another kind.
  const Json::Array& ExpectArray(const Json& json) const;
  const Json::Object& ExpectObject(const Json& json) const;
  std::int64_t ExpectInteger(const Json& json) const;

  const UnknownFields unknownFields;

 private:
  ReadContext(const ReadContext& parent, std::string_view name, std::size_t index)
      : unknownFields(parent.unknownFields), parent(&parent), name(name), index(index) {}

  std::string location() const;

  const ReadContext* parent = nullptr;
  std::string_view name;
  std::size_t index = 0;
};

template <class T>
concept Record = requires(T& record) {
  record.VisitFields([](auto&&...) {});
};

// Values. Every call passes a context or options of this namespace, so all overloads find one another.

void ReadValue(const Json& json, bool& value, const ReadContext& at);
void ReadValue(const Json& json, float& value, const ReadContext& at);
void ReadValue(const Json& json, double& value, const ReadContext& at);
void ReadValue(const Json& json, std::string& value, const ReadContext& at);
void ReadValue(const Json& json, Json& value, const ReadContext& at);
void ReadValue(const Json& json, Vec2& value, const ReadContext& at);
void ReadValue(const Json& json, Vec3& value, const ReadContext& at);
void ReadValue(const Json& json, Vec4& value, const ReadContext& at);
void ReadValue(const Json& json, Quat& value, const ReadContext& at);
void ReadValue(const Json& json, Color& value, const ReadContext& at);
void ReadValue(const Json& json, Rect& value, const ReadContext& at);
void ReadValue(const Json& json, Curve& value, const ReadContext& at);

Json WriteValue(const Vec2& value, const WriteOptions&);
Json WriteValue(const Vec3& value, const WriteOptions&);
Json WriteValue(const Vec4& value, const WriteOptions&);
Json WriteValue(const Quat& value, const WriteOptions&);
Json WriteValue(const Color& value, const WriteOptions&);
Json WriteValue(const Rect& value, const WriteOptions&);
Json WriteValue(const Curve& value, const WriteOptions&);

template <class T>
requires std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json> Json
WriteValue(const T& value, const WriteOptions&) {
  return value;
}

template <std::integral T>
void ReadValue(const Json& json, T& value, const ReadContext& at) {
  const std::int64_t number = at.ExpectInteger(json);
  if (!std::in_range<T>(number)) at.Fail("the number is out of range");
  value = static_cast<T>(number);
}

template <NamedEnum T>
void ReadValue(const Json& json, T& value, const ReadContext& at) {
  for (const auto& named : enumValues<T>) {
    if (json.text() ? *json.text() == named.name : json.integer() == static_cast<std::int64_t>(named.value)) {
      value = named.value;
      return;
    }
  }
  at.Fail(json.Dump() + " is not one of its values");
}

template <NamedEnum T>
Json WriteValue(const T& value, const WriteOptions& options) {
  return options.enumsAsNumbers ? Json(static_cast<std::int64_t>(value)) : Json(EnumName(value));
}

// Containers

template <class T>
void ReadValue(const Json& json, std::vector<T>& list, const ReadContext& at) {
  list.clear();
  for (const Json& element : at.ExpectArray(json)) {
    T value{};
    ReadValue(element, value, at.Element(list.size()));
    list.push_back(std::move(value));
  }
}

template <class T, std::size_t size>
void ReadValue(const Json& json, std::array<T, size>& list, const ReadContext& at) {
  const Json::Array& elements = at.ExpectArray(json);
  if (elements.size() != size) at.Fail("expected a list of " + std::to_string(size));
  for (std::size_t i = 0; i < size; ++i) ReadValue(elements[i], list[i], at.Element(i));
}

template <class T, class Less>
void ReadValue(const Json& json, std::map<std::string, T, Less>& map, const ReadContext& at) {
  for (const auto& [key, member] : at.ExpectObject(json)) ReadValue(member, map[key], at.Member(key));
}

template <class T>
void ReadValue(const Json& json, std::optional<T>& value, const ReadContext& at) {
  if (json.isNull()) return value.reset();
  ReadValue(json, value ? *value : value.emplace(), at);
}

template <class T>
void ReadValue(const Json& json, std::shared_ptr<T>& value, const ReadContext& at) {
  if (json.isNull()) return value.reset();
  if (!value) value = std::make_shared<T>();
  ReadValue(json, *value, at);
}

namespace detail {

// What must overlay `defaults` to give `json`.
Json Difference(const Json& json, const Json& defaults);

// Writes a value that will be read into a new T, which is where defaults can be left out.
template <class T>
Json WriteWhole(const T& value, const WriteOptions& options) {
  Json json = WriteValue(value, options);
  if constexpr (Record<T>) {
    if (options.omitDefaults) return Difference(json, WriteValue(T{}, options));
  }
  return json;
}

Json WriteList(const auto& list, const WriteOptions& options) {
  Json::Array elements;
  for (const auto& element : list) elements.push_back(WriteWhole(element, options));
  return elements;
}

}  // namespace detail

template <class T>
Json WriteValue(const std::vector<T>& list, const WriteOptions& options) {
  return detail::WriteList(list, options);
}

template <class T, std::size_t size>
Json WriteValue(const std::array<T, size>& list, const WriteOptions& options) {
  return detail::WriteList(list, options);
}

template <class T, class Less>
Json WriteValue(const std::map<std::string, T, Less>& map, const WriteOptions& options) {
  Json::Object members;
  for (const auto& [key, value] : map) members.emplace_back(key, WriteValue(value, options));
  return members;
}

template <class T>
Json WriteValue(const std::optional<T>& value, const WriteOptions& options) {
  return value ? WriteValue(*value, options) : Json();
}

template <class T>
Json WriteValue(const std::shared_ptr<T>& value, const WriteOptions& options) {
  return value ? WriteValue(*value, options) : Json();
}

// Records. Their fields are handed on without their types, which keeps the code for each record small.

namespace detail {

struct FieldReader {
  template <class T>
  explicit FieldReader(T* field)
      : field(field), read([](const Json& json, void* target, const ReadContext& at) {
          ReadValue(json, *static_cast<T*>(target), at);
        }) {}

  void* field;
  void (*read)(const Json&, void*, const ReadContext&);
};

struct FieldWriter {
  template <class T>
  explicit FieldWriter(const T* field)
      : field(field), write([](const void* source, const WriteOptions& options) -> Json {
          return WriteValue(*static_cast<const T*>(source), options);
        }) {}

  const void* field;
  Json (*write)(const void*, const WriteOptions&);
};

void ReadFields(const Json& json, std::string_view names, std::initializer_list<FieldReader> fields,
                const ReadContext& at);
Json WriteFields(std::string_view names, std::initializer_list<FieldWriter> fields,
                 const WriteOptions& options);

}  // namespace detail

// Every field, as a record is read; for a `ReadValue` of its own that checks them afterwards.
template <Record T>
void ReadFieldsOf(const Json& json, T& record, const ReadContext& at) {
  record.VisitFields([&](std::string_view names, auto&... fields) {
    detail::ReadFields(json, names, {detail::FieldReader(&fields)...}, at);
  });
}

template <Record T>
void ReadValue(const Json& json, T& record, const ReadContext& at) {
  ReadFieldsOf(json, record, at);
}

template <Record T>
Json WriteValue(const T& record, const WriteOptions& options) {
  Json json;
  record.VisitFields([&](std::string_view names, const auto&... fields) {
    json = detail::WriteFields(names, {detail::FieldWriter(&fields)...}, options);
  });
  return json;
}

// Json::Parse, with the file's name in its error.
Json ParseJsonFile(std::string_view text, std::string_view file);

// Overlays `record`. Throws DataError, leaving it partly read: read into a spare one to keep the old.
template <class T>
void ReadRecord(const Json& json, T& record, std::string_view file,
                UnknownFields unknownFields = UnknownFields::Reject) {
  ReadValue(json, record, ReadContext(file, unknownFields));
}

// A new record from a file's text. Throws DataError.
template <class T>
T ParseRecord(std::string_view text, std::string_view file,
              UnknownFields unknownFields = UnknownFields::Reject) {
  T record{};
  ReadRecord(ParseJsonFile(text, file), record, file, unknownFields);
  return record;
}

template <class T>
Json WriteRecord(const T& record, const WriteOptions& options = {}) {
  return detail::WriteWhole(record, options);
}

}  // namespace rivetta
