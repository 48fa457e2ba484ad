/*
 * Parses text into Json values, looks up and changes their members, and writes them back as text.
 * Parsing feeds the library's events to Builder, which keeps a stack of open containers and hands
 * each finished one to its parent. Dumping works the other way, from the innermost values
 * outwards, and chooses between one line and several for each container. Malformed text surfaces
 * as DataError, which TryParse turns into an empty result.
 */
#include "engine/data/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

namespace rivetta {
namespace {

// Also bounds the recursion when a parsed value is dumped. The 200th nested container is accepted
// and the 201st throws.
constexpr int deepestNesting = 200;
constexpr std::size_t lineWidth = 110;

// A key given twice keeps its first place and takes its last value. Sorting finds the repeats in n log n
// whatever the keys are, where a hash table could be led into collisions.
void MergeRepeatedKeys(Json::Object& members) {
  if (members.size() < 2) return;
  std::vector<std::size_t> byKey(members.size());
  std::iota(byKey.begin(), byKey.end(), 0);
  const auto keyOf = [&](std::size_t i) -> const std::string& { return members[i].first; };
  // Sorts indices and leaves the members in place. Stability matters: within a run of equal keys
  // the first index is the earliest place and the last index the latest value.
  std::ranges::stable_sort(byKey, {}, keyOf);
  if (std::ranges::adjacent_find(byKey, {}, keyOf) == byKey.end()) return;

  std::vector<bool> isDropped(members.size());
  for (std::size_t first = 0; first < byKey.size();) {
    std::size_t last = first;
    while (last + 1 < byKey.size() && keyOf(byKey[last + 1]) == keyOf(byKey[first])) ++last;
    // For a:1, b:2, a:3 the sorted indices are 0, 2, 1. Member 0 takes the value 3 and member 2 is
    // dropped, which leaves a:3, b:2.
    if (last != first) members[byKey[first]].second = std::move(members[byKey[last]].second);
    for (std::size_t i = first + 1; i <= last; ++i) isDropped[byKey[i]] = true;
    first = last + 1;
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (isDropped[i]) continue;
    // The test avoids moving a member onto itself.
    if (kept != i) members[kept] = std::move(members[i]);
    ++kept;
  }
  members.resize(kept);
}

// Builds the value as the parser reads it, with no document of the parser's own in between, so that the
// time taken grows with the length of the text and not with the size of any object.
class Builder {
 public:
  using Parsed = nlohmann::json;

  Json Take() { return std::move(result); }

  bool null() { return Add({}); }
  bool boolean(bool flag) { return Add(flag); }
  bool number_integer(Parsed::number_integer_t number) { return Add(number); }
  bool number_unsigned(Parsed::number_unsigned_t number) {
    // A number past the signed 64-bit range becomes a double, which may round it.
    return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
  }
  bool number_float(Parsed::number_float_t number, const Parsed::string_t&) { return Add(number); }
  bool string(Parsed::string_t& text) { return Add(std::move(text)); }
  bool binary(Parsed::binary_t&) { throw DataError("not JSON: binary data"); }

  bool start_object(std::size_t) { return Open(true); }
  bool key(Parsed::string_t& key) {
    // The null is a placeholder that Add overwrites when the value arrives.
    open.back().members.emplace_back(std::move(key), Json());
    return true;
  }
  bool end_object() {
    // The contents are moved out and the container popped before Add runs, because Add writes to
    // whatever is on top of the stack, which must by then be the parent.
    Json::Object members = std::move(open.back().members);
    open.pop_back();
    MergeRepeatedKeys(members);
    return Add(std::move(members));
  }

  bool start_array(std::size_t) { return Open(false); }
  bool end_array() {
    Json::Array elements = std::move(open.back().elements);
    open.pop_back();
    return Add(std::move(elements));
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    const std::string_view message = error.what();  // "[the library's own code] reason"
    // The text after the bracket starts with its own space. Without a bracket, npos + 1 wraps to 0
    // and the whole message is kept.
    throw DataError(fmt::format("not JSON:{}", message.substr(message.find(']') + 1)));
  }

 private:
  struct Container {
    bool isObject;
    Json::Array elements;
    Json::Object members;  // the last one waits for its value
  };

  bool Open(bool isObject) {
    if (open.size() >= deepestNesting) throw DataError("not JSON: nested too deep");
    open.push_back({.isObject = isObject});
    return true;
  }

  bool Add(Json value) {
    if (open.empty()) {
      result = std::move(value);
    } else if (open.back().isObject) {
      open.back().members.back().second = std::move(value);
    } else {
      open.back().elements.push_back(std::move(value));
    }
    return true;
  }

  std::vector<Container> open;
  Json result;
};

std::string Quote(const std::string& text) {
  // Characters outside ASCII stay as they are, and invalid UTF-8 is replaced rather than making
  // the dump throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DumpScalar(const Json& json) {
  if (json.boolean()) return *json.boolean() ? "true" : "false";
  if (json.text()) return Quote(*json.text());
  // Asked before number(), so a real with a whole value such as 2.0 is written as `2`.
  if (json.integer()) return fmt::to_string(*json.integer());
  // JSON has no infinity or NaN, so those fall through to `null`.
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
  // The width is the indentation plus the value's own bytes, without a key in front of it: at
  // depth 1, 108 bytes still fit. If a child was broken up, its parent is too, since the parent's
  // two brackets make up for the two columns of indentation it lacks.
  if (format == Json::Format::Compact || items.empty() || 2 * depth + line.size() <= lineWidth) return line;

  const std::string outer = '\n' + std::string(2 * depth, ' '), inner = outer + "  ";
  return fmt::format("{}{}{}{}{}", open, inner, fmt::join(items, ',' + inner), outer, close);
}

}  // namespace

Json::Json(float number) {
  char digits[32];
  double shortest = number;
  // Goes through the shortest decimal that identifies the float, so 0.1f is stored as 0.1 and not
  // as 0.10000000149011612.
  std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, shortest);
  value = shortest;
}

Json Json::Parse(std::string_view text) {
  Builder builder;
  // The returned flag can be ignored, because Builder reports a failure by throwing.
  nlohmann::json::sax_parse(text, &builder);
  return builder.Take();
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
  // Below 2^53 a whole double stands for exactly one integer, and the cast cannot overflow. NaN
  // and infinity fail the comparison; 2.5 fails the whole-number test.
  if (real && std::abs(*real) < 0x1p53 && *real == std::trunc(*real)) return static_cast<std::int64_t>(*real);
  return std::nullopt;
}

const Json& Json::operator[](std::string_view key) const {
  // One lasting null serves every miss, so chained lookups such as json["a"]["b"] work when "a" is
  // absent.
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
  // A value that is not an object is discarded and becomes an empty object first.
  Object& members = object() ? std::get<Object>(value) : value.emplace<Object>();
  const auto existing = std::ranges::find(members, key, &Object::value_type::first);
  if (existing == members.end()) {
    members.emplace_back(key, std::move(member));
  } else {
    existing->second = std::move(member);
  }
  return *this;
}

// Compares the stored kind as well, so a stored integer 1 differs from a stored real 1.0. The
// order of members counts too.
bool Json::operator==(const Json& other) const { return value == other.value; }

}  // namespace rivetta
