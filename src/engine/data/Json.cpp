#include "engine/data/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace rivetta {
namespace {

using Parsed = nlohmann::ordered_json;

constexpr int deepestNesting = 200;
constexpr std::size_t lineWidth = 110;

Json Convert(const Parsed& parsed) {
  if (parsed.is_boolean()) return parsed.get<bool>();
  if (parsed.is_string()) return parsed.get<std::string>();
  if (parsed.is_number()) {
    const bool isTooLarge =
        parsed.is_number_unsigned() && !std::in_range<std::int64_t>(parsed.get<std::uint64_t>());
    return parsed.is_number_float() || isTooLarge ? Json(parsed.get<double>())
                                                  : Json(parsed.get<std::int64_t>());
  }
  if (parsed.is_array()) {
    Json::Array elements;
    for (const Parsed& element : parsed) elements.push_back(Convert(element));
    return elements;
  }
  if (parsed.is_object()) {
    Json::Object members;
    for (const auto& member : parsed.items()) members.emplace_back(member.key(), Convert(member.value()));
    return members;
  }
  return {};
}

std::string Quote(const std::string& text) {
  return Parsed(text).dump(-1, ' ', false, Parsed::error_handler_t::replace);
}

std::string DumpScalar(const Json& json) {
  if (json.boolean()) return *json.boolean() ? "true" : "false";
  if (json.text()) return Quote(*json.text());
  if (json.integer()) return fmt::to_string(*json.integer());
  if (json.number() && std::isfinite(*json.number())) return fmt::to_string(*json.number());
  return "null";
}

std::string DumpAtDepth(const Json& json, Json::Format format, std::size_t depth) {
  if (!json.array() && !json.object()) return DumpScalar(json);

  const std::string_view space = format == Json::Format::Compact ? "" : " ";
  std::vector<std::string> items;
  if (json.array()) {
    for (const Json& element : *json.array()) items.push_back(DumpAtDepth(element, format, depth + 1));
  } else {
    for (const auto& [key, member] : *json.object()) {
      items.push_back(fmt::format("{}:{}{}", Quote(key), space, DumpAtDepth(member, format, depth + 1)));
    }
  }

  const char open = json.array() ? '[' : '{', close = json.array() ? ']' : '}';
  std::string line = fmt::format("{}{}{}", open, fmt::join(items, fmt::format(",{}", space)), close);
  if (format == Json::Format::Compact || items.empty() || 2 * depth + line.size() <= lineWidth) return line;

  const std::string outer = '\n' + std::string(2 * depth, ' '), inner = outer + "  ";
  return fmt::format("{}{}{}{}{}", open, inner, fmt::join(items, ',' + inner), outer, close);
}

}  // namespace

Json::Json(float number) {
  char digits[32];
  double shortest = number;
  std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, shortest);
  value = shortest;
}

Json Json::Parse(std::string_view text) {
  const auto limitNesting = [](int depth, Parsed::parse_event_t, Parsed&) {
    if (depth > deepestNesting) throw DataError("not JSON: nested too deep");
    return true;
  };
  try {
    return Convert(Parsed::parse(text, limitNesting));
  } catch (const Parsed::exception& error) {
    const std::string_view message = error.what();  // "[the library's own code] reason"
    throw DataError(fmt::format("not JSON:{}", message.substr(message.find(']') + 1)));
  }
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const DataError&) {
    return std::nullopt;
  }
}

std::string Json::Dump(Format format) const { return DumpAtDepth(*this, format, 0); }

std::optional<double> Json::number() const {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
  if (const auto* real = std::get_if<double>(&value)) return *real;
  return std::nullopt;
}

std::optional<std::int64_t> Json::integer() const {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
  const auto* real = std::get_if<double>(&value);
  if (real && std::abs(*real) < 0x1p53 && *real == std::trunc(*real)) return static_cast<std::int64_t>(*real);
  return std::nullopt;
}

const Json& Json::operator[](std::string_view key) const {
  static const Json null;
  const Json* member = Find(key);
  return member ? *member : null;
}

const Json* Json::Find(std::string_view key) const {
  if (!object()) return nullptr;
  for (const auto& [name, member] : *object()) {
    if (name == key) return &member;
  }
  return nullptr;
}

Json& Json::Set(std::string_view key, Json member) {
  Object& members = object() ? std::get<Object>(value) : value.emplace<Object>();
  const auto existing = std::ranges::find(members, key, &Object::value_type::first);
  if (existing == members.end()) {
    members.emplace_back(key, std::move(member));
  } else {
    existing->second = std::move(member);
  }
  return *this;
}

bool Json::operator==(const Json& other) const { return value == other.value; }

}  // namespace rivetta
