/*
 * Collects an event as two lists of named members, texts and numbers, and writes them as one JSON
 * object with a group for each. All setters end in SetMember, and a member may be null: it holds
 * its place in the list, but AddGroup logs it and leaves it out of the text.
 */
#include "services/analytics/CustomEvent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/math/NXFormat.h"
#include "app/runtime/NXUID.h"
#include "engine/core/Log.h"
#include "engine/platform/TimeText.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {
namespace {

// A vector and not a map, so that members are written in the order in which their names were first
// set.
template <class Value>
using Members = std::vector<std::pair<std::string, std::optional<Value>>>;

template <class Value>
void SetMember(Members<Value>& members, std::string_view name, std::optional<Value> value) {
  const auto found =
      std::ranges::find_if(members, [name](const auto& member) { return member.first == name; });
  if (found == members.end()) {
    members.emplace_back(name, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

std::string MemberText(const std::string& text) { return '"' + CustomEvent::Escape(text) + '"'; }

// Fifteen significant digits. The exponent form starts below 1e-5, a decade later than the library's.
std::string MemberText(double number) {
  // Between 1e-5 and 1e-4 the library would use an exponent, so these numbers are written with 19
  // decimals, which is fifteen significant digits there, and lose their trailing zeros: 0.00005
  // stays "0.00005".
  if (std::abs(number) < 1e-5 || std::abs(number) >= 1e-4) return fmt::format("{:.15G}", number);
  const std::string text = fmt::format("{:.19f}", number);
  return text.substr(0, text.find_last_not_of('0') + 1);
}

template <class Value>
void AddGroup(std::vector<std::string>& groups, std::string_view kind, const Members<Value>& members) {
  // A group without members is omitted, but one whose members are all null is still written, with
  // empty braces.
  if (members.empty()) return;
  std::vector<std::string> texts;
  for (const auto& [name, value] : members) {
    if (value) {
      texts.push_back(MemberText(name) + ':' + MemberText(*value));
    } else {
      log::Error("{} key is null {}", kind, name);
    }
  }
  groups.push_back(fmt::format("\"{}s\":{{{}}}", kind, NXFormat::Implode(texts, ",")));
}

}  // namespace

CustomEvent::CustomEvent(std::string_view eventType) {
  AddAttribute("event_type", eventType);
  AddBasicAttributes();
}

void CustomEvent::AddBasicAttributes() {
  AddAttribute("application_version_code", RIVETTA_VERSION);
  AddAttribute("client_id", NXUIDPrivate::InstallId());
  AddAttribute("event_timestamp", TimeText(DateTime::UtcNow(), "%Y-%m-%d %H:%M:%S"));
  AddAttribute("platform", "Linux");
  AddMetric("install_timestamp", UnixTimestamp({NXPlayerSettings::instance().model.creationTime}));
}

void CustomEvent::AddAttribute(std::string_view name, std::string_view value) {
  // An empty value changes nothing, not even a member that was set before. Only SetAttribute can
  // make an attribute null.
  if (!value.empty()) SetAttribute(name, std::string(value));
}

void CustomEvent::SetAttribute(std::string_view name, std::optional<std::string> value) {
  SetMember(attributeDictionary, name, std::move(value));
}

void CustomEvent::AddMetric(std::string_view name, std::optional<double> value) {
  // JSON has no notation for infinity or NaN, so both are stored as null.
  SetMember(metricDictionary, name, value && std::isfinite(*value) ? value : std::nullopt);
}

std::string CustomEvent::SerializeToJSON() const {
  std::vector<std::string> groups;
  AddGroup(groups, "attribute", attributeDictionary);
  AddGroup(groups, "metric", metricDictionary);
  return '{' + NXFormat::Implode(groups, ",") + '}';
}

std::string CustomEvent::Escape(std::string_view text) { return NXFormat::JavaScriptStringEncode(text); }

int UnixTimestamp(DateTime dateTime) {
  const DateTime valid{std::max<int64_t>(dateTime.ticks, 0)};
  const int64_t seconds =
      std::chrono::duration_cast<std::chrono::seconds>(valid - DateTime::UnixEpoch()).count();
  // Clamped because a plain cast would not keep the value: a time beyond 2147483647 seconds, in
  // January 2038, stays at that number.
  return static_cast<int>(
      std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace rivetta
