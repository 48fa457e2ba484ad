/*
 * Converts between JSON and the engine's value types, and supplies the untyped half of record
 * reading and writing that the templates build on. Types made of numbers go through ReadNumbers,
 * which accepts a list or hands an object to ReadFields; both call a FieldReader, which leads back
 * to the ReadValue for that field's type. Each step down passes a ReadContext linked to its
 * parent, so a failure deep inside can name its full path. Writing goes through WriteFields, and
 * Difference then trims what equals the defaults.
 */
#include "engine/data/Records.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace rivetta {
namespace {

// Reads numbers that are given by name or in order; a list may leave out all but the first `required`.
void ReadNumbers(const Json& json, std::string_view names, std::initializer_list<detail::FieldReader> fields,
                 std::size_t required, const ReadContext& at) {
  // The object form may name any subset of the fields, so `required` does not apply to it.
  if (json.object()) return detail::ReadFields(json, names, fields, at);

  const Json::Array* numbers = json.array();
  // With "x, y, z" and 2 required, [4, 5] sets x and y and leaves z as it was; one or four numbers
  // fail.
  if (!numbers || numbers->size() < required || numbers->size() > fields.size()) {
    at.Fail(fmt::format("expected [{}]", names));
  }
  for (std::size_t i = 0; i < numbers->size(); ++i) {
    const detail::FieldReader& reader = fields.begin()[i];
    reader.read((*numbers)[i], reader.field, at.Element(i));
  }
}

// The numbers must be passed in the order of `names`, since a list is matched by position alone.
void ReadNumbers(const Json& json, const ReadContext& at, std::string_view names, std::size_t required,
                 auto&... numbers) {
  ReadNumbers(json, names, {detail::FieldReader(&numbers)...}, required, at);
}

Json WriteNumbers(std::string_view names, const auto&... numbers) {
  return detail::WriteFields(names, {detail::FieldWriter(&numbers)...}, {});
}

Color ReadHexColor(const std::string& text, const ReadContext& at) {
  const char* end = text.data() + text.size();
  std::uint32_t bits = 0;
  // The '#' test comes first, so an empty text never reaches `data() + 1`. At most eight digits
  // get through, which fit 32 bits, and a digit that is not hexadecimal stops from_chars before
  // `end`.
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    at.Fail("expected #rrggbb or #rrggbbaa");
  }
  // With eight digits the lowest byte is alpha: #ff800080 gives the colour 0xff8000 and alpha 128
  // / 255, about 0.5.
  return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

// A key that gives only time and value gets its slopes from Curve::Smooth; one with three or four
// numbers brings its own.
Curve ReadCurveKeys(const Json& json, const ReadContext& at) {
  std::vector<std::vector<float>> rows;
  ReadValue(json, rows, at);

  std::vector<Vec2> points;
  for (const auto& row : rows) {
    // Each accepted row adds one point, so `points.size()` is the index of the row being checked.
    if (row.size() < 2 || row.size() > 4) at.Element(points.size()).Fail("expected [time, value, slopes]");
    // Equal times pass, so two keys may share one time.
    if (!points.empty() && row[0] < points.back().x) at.Element(points.size()).Fail("the times must ascend");
    points.emplace_back(row[0], row[1]);
  }

  // Smoothing runs over all points, and the loop below relies on key i belonging to row i.
  const Curve smooth = Curve::Smooth(points);
  std::vector keys(smooth.keys().begin(), smooth.keys().end());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // [1, 5, 2] uses 2 for both slopes, as `back()` is then the third number; [1, 5, 2, 3] goes in
    // with 2 and out with 3.
    if (rows[i].size() > 2) keys[i] = {rows[i][0], rows[i][1], rows[i][2], rows[i].back()};
  }
  return Curve(std::move(keys));
}

}  // namespace

void ReadContext::Fail(std::string_view reason) const {
  throw DataError(fmt::format("{}: {}", location(), reason));
}

// Built from the root down, and only on failure, so successful reading makes no path strings. The
// first member after the file's name follows ": ", later ones ".", and an element adds its index,
// as in "a.json: keys[2]".
std::string ReadContext::location() const {
  if (!parent) return std::string(name);
  if (name.empty()) return fmt::format("{}[{}]", parent->location(), index);
  return fmt::format("{}{}{}", parent->location(), parent->parent ? "." : ": ", name);
}

// The reference points into `json`, so it must not outlive it.
const Json::Array& ReadContext::ExpectArray(const Json& json) const {
  if (!json.array()) Fail("expected a list");
  return *json.array();
}

const Json::Object& ReadContext::ExpectObject(const Json& json) const {
  if (!json.object()) Fail("expected an object");
  return *json.object();
}

std::int64_t ReadContext::ExpectInteger(const Json& json) const {
  if (!json.integer()) Fail("expected a whole number");
  return *json.integer();
}

void ReadValue(const Json& json, bool& value, const ReadContext& at) {
  if (!json.boolean()) at.Fail("expected true or false");
  value = *json.boolean();
}

void ReadValue(const Json& json, double& value, const ReadContext& at) {
  if (!json.number()) at.Fail("expected a number");
  value = *json.number();
}

void ReadValue(const Json& json, float& value, const ReadContext& at) {
  double number = 0;
  ReadValue(json, number, at);
  value = static_cast<float>(number);
  // Checked after narrowing: 1e39 is a finite double but lies beyond the range of float.
  if (!std::isfinite(value)) at.Fail("the number is out of range");
}

void ReadValue(const Json& json, std::string& value, const ReadContext& at) {
  if (!json.text()) at.Fail("expected a text");
  value = *json.text();
}

void ReadValue(const Json& json, Json& value, const ReadContext&) { value = json; }

void ReadValue(const Json& json, Vec2& value, const ReadContext& at) {
  ReadNumbers(json, at, "x, y", 2, value.x, value.y);
}

void ReadValue(const Json& json, Vec3& value, const ReadContext& at) {
  ReadNumbers(json, at, "x, y, z", 2, value.x, value.y, value.z);
}

void ReadValue(const Json& json, Vec4& value, const ReadContext& at) {
  ReadNumbers(json, at, "x, y, z, w", 4, value.x, value.y, value.z, value.w);
}

// A list of three holds Euler angles, which pass through x, y and z before the quaternion made
// from them replaces all four. An object holds quaternion components, even when it names only
// three.
void ReadValue(const Json& json, Quat& value, const ReadContext& at) {
  ReadNumbers(json, at, "x, y, z, w", 3, value.x, value.y, value.z, value.w);
  if (json.array() && json.array()->size() == 3) value = Euler(value.x, value.y, value.z);
}

void ReadValue(const Json& json, Color& value, const ReadContext& at) {
  if (json.text()) {
    value = ReadHexColor(*json.text(), at);
  } else {
    // A list of three means opaque, whatever alpha was before; an object without "a" keeps the old
    // alpha.
    if (json.array()) value.a = 1;
    ReadNumbers(json, at, "r, g, b, a", 3, value.r, value.g, value.b, value.a);
  }
}

void ReadValue(const Json& json, Rect& value, const ReadContext& at) {
  ReadNumbers(json, at, "x, y, width, height", 4, value.x, value.y, value.width, value.height);
}

void ReadValue(const Json& json, Curve& value, const ReadContext& at) {
  std::optional<Curve> curve = json.text() ? Curve::Preset(*json.text()) : ReadCurveKeys(json, at);
  // Only an unknown preset name gets here, since ReadCurveKeys returns a curve or throws.
  if (!curve) at.Fail(json.Dump() + " is not the name of a curve");
  value = std::move(*curve);
}

Json WriteValue(const Vec2& value, const WriteOptions&) { return WriteNumbers("x, y", value.x, value.y); }

Json WriteValue(const Vec3& value, const WriteOptions&) {
  return WriteNumbers("x, y, z", value.x, value.y, value.z);
}

Json WriteValue(const Vec4& value, const WriteOptions&) {
  return WriteNumbers("x, y, z, w", value.x, value.y, value.z, value.w);
}

Json WriteValue(const Quat& value, const WriteOptions&) {
  return WriteNumbers("x, y, z, w", value.x, value.y, value.z, value.w);
}

Json WriteValue(const Color& value, const WriteOptions&) {
  return WriteNumbers("r, g, b, a", value.r, value.g, value.b, value.a);
}

Json WriteValue(const Rect& value, const WriteOptions&) {
  return WriteNumbers("x, y, width, height", value.x, value.y, value.width, value.height);
}

// All four numbers are written, so slopes that came from smoothing are read back as given and not
// worked out again.
Json WriteValue(const Curve& value, const WriteOptions&) {
  Json::Array keys;
  for (const Curve::Key& key : value.keys()) {
    keys.emplace_back(Json::Array{key.time, key.value, key.inSlope, key.outSlope});
  }
  return keys;
}

Json ParseJsonFile(std::string_view text, std::string_view file) {
  try {
    return Json::Parse(text);
  } catch (const DataError& error) {
    ReadContext(file).Fail(error.what());
  }
}

namespace detail {

// Walks the members of the data, not the fields, which is why a field left out keeps its value.
void ReadFields(const Json& json, std::string_view names, std::initializer_list<FieldReader> fields,
                const ReadContext& at) {
  for (const auto& [key, member] : at.ExpectObject(json)) {
    // TakeName uses up the names it returns, so every member starts from a new copy. Names and
    // readers advance in step: for "x, y" and the key "y", the first pass skips both "x" and its
    // reader.
    std::string_view remainingNames = names;
    const FieldReader* reader = fields.begin();
    while (reader != fields.end() && TakeName(remainingNames) != key) ++reader;

    if (reader != fields.end()) {
      reader->read(member, reader->field, at.Member(key));
    } else if (at.unknownFields == UnknownFields::Reject) {
      at.Member(key).Fail("no such field");
    }
  }
}

Json WriteFields(std::string_view names, std::initializer_list<FieldWriter> fields,
                 const WriteOptions& options) {
  Json::Object members;
  for (const FieldWriter& writer : fields) {
    // The fields must come in the order of `names`, which is also the order of the members
    // written.
    members.emplace_back(TakeName(names), writer.write(writer.field, options));
  }
  return members;
}

// {"a": 1, "b": {"c": 2, "d": 3}} against {"a": 1, "b": {"c": 2, "d": 4}} leaves {"b": {"d": 3}}.
// A list that differs is kept whole, because reading replaces lists whole.
Json Difference(const Json& json, const Json& defaults) {
  if (!json.object() || !defaults.object()) return json;
  Json::Object members;
  for (const auto& [key, member] : *json.object()) {
    const Json* fallback = defaults.Find(key);
    // For a key without a default, `defaults[key]` is null, so the member is kept entire.
    if (!fallback || member != *fallback) members.emplace_back(key, Difference(member, defaults[key]));
  }
  return members;
}

}  // namespace detail
}  // namespace rivetta
