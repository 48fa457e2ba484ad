// A JSON value that is cheap to include. Objects keep their members in the order of insertion.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rivetta {

// Bad data, as one line that says where and why.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  enum class Format { Compact, Indented };

  Json() = default;
  Json(bool flag) : value(flag) {}
  Json(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  Json(float number);  // as the shortest decimal that reads back the same
  Json(double number) : value(number) {}
  Json(std::string text) : value(std::move(text)) {}
  Json(std::string_view text) : value(std::string(text)) {}
  Json(const char* text) : value(std::string(text)) {}
  Json(Array elements) : value(std::move(elements)) {}
  Json(Object members) : value(std::move(members)) {}

  // Throws DataError for text that is not JSON or is nested more than 200 deep. Its time grows with the
  // length of the text alone. A key given twice keeps its first place and takes its last value.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);

  // Indented text keeps on one line whatever fits there.
  std::string Dump(Format format = Format::Compact) const;

  // Each is null or empty when the value is of another kind.
  const bool* boolean() const { return std::get_if<bool>(&value); }
  const std::string* text() const { return std::get_if<std::string>(&value); }
  const Array* array() const { return std::get_if<Array>(&value); }
  const Object* object() const { return std::get_if<Object>(&value); }
  std::optional<double> number() const;
  std::optional<std::int64_t> integer() const;  // also for a whole number written as 2.0
  bool isNull() const { return std::holds_alternative<std::monostate>(value); }

  // A member, or a null value when there is none.
  const Json& operator[](std::string_view key) const;
  const Json* Find(std::string_view key) const;

  // Adds or replaces a member, making this an object if it is not one.
  Json& Set(std::string_view key, Json member);

  bool operator==(const Json&) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

}  // namespace rivetta
