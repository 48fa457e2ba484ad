/*
 * Masks text before it is logged, either by scanning a query or by rebuilding parsed JSON.
 */
#include "services/backend/Secrets.h"

#include <algorithm>

#include "engine/data/Json.h"

namespace rivetta {
namespace {

Json WithMaskedMember(const Json& json, std::string_view name) {
  if (!json.object()) return json;
  Json::Object members = *json.object();
  // A matching member is replaced whole, whatever it holds; the others are searched in turn.
  for (auto& [key, value] : members) value = key == name ? Json(maskedValue) : WithMaskedMember(value, name);
  return members;
}

}  // namespace

std::string MaskQuery(std::string_view url) {
  std::string masked;
  for (std::size_t equals; (equals = url.find('=')) != url.npos;) {
    masked.append(url.substr(0, equals + 1)).append(maskedValue);
    // "a?id=7&t=9" becomes "a?id=***&t=***". The last value has no '&' after it, so min cuts at
    // the end.
    url.remove_prefix(std::min(url.find('&', equals), url.size()));
  }
  return masked.append(url);
}

std::string MaskMember(std::string_view json, std::string_view name) {
  const std::optional<Json> parsed = Json::TryParse(json);
  return parsed && parsed->object() ? WithMaskedMember(*parsed, name).Dump() : std::string(maskedValue);
}

}  // namespace rivetta
