/*
 * Collects the parts of an address and signs the result. The constructor adds the time and the
 * platform, callers add the path, parameters and data, and SignAndToString joins them and appends
 * the signature. Parameters keep the order in which they were added, and the signature depends on
 * it. Sign a builder once: a second call adds "ap" again, which throws.
 */
#include "services/backend/requests/UrlBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/net/Digest.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TextEncoding.h"
#include "engine/platform/TimeText.h"

namespace rivetta {
namespace {

// Removes every "http://host" and "https://host".
std::string WithoutHosts(std::string url) {
  for (std::size_t at = 0; (at = url.find("http", at)) != url.npos;) {
    const std::string_view rest = std::string_view(url).substr(at);
    const std::size_t scheme = rest.starts_with("http://") ? 7 : rest.starts_with("https://") ? 8 : 0;
    const std::size_t end = std::min(rest.find('/', scheme), rest.size());
    if (scheme > 0 && end > scheme) {
      url.erase(at, end);
    } else {
      ++at;
    }
  }
  return url;
}

}  // namespace

std::string Hash::getHashSha256(std::string_view text) { return ToBase64(Sha256(text)); }

UrlBuilder::UrlBuilder(std::string hostName) : urlBase(std::move(hostName)) {
  addParams(GetTimestampAttributeName(), TimeText(DateTime::UtcNow(), "%m/%d/%Y %H:%M:%S"));
  addParams("run_platform", "android");
}

UrlBuilder& UrlBuilder::addPath(std::string_view path) {
  // No slash is inserted: "h/" and "cs/get" give "h/cs/get".
  urlBase += path;
  return *this;
}

UrlBuilder& UrlBuilder::addParams(std::string_view name, Value value) {
  if (std::ranges::any_of(paramPairs, [name](const auto& pair) { return pair.first == name; }))
    throw std::logic_error(fmt::format("the parameter {} was added twice", name));
  paramPairs.emplace_back(name, std::move(value));
  return *this;
}

UrlBuilder& UrlBuilder::addData(std::string body) {
  data = std::move(body);
  return *this;
}

std::string UrlBuilder::SignAndToString(const std::string& publicKey, std::string_view privateKey) {
  addParams("ap", publicKey);
  const std::string url = Compose(true);
  // The hash covers the address without its host, then the body, then the private key.
  const std::string signature = Hash::getHashSha256((WithoutHosts(url) + data).append(privateKey));
  // Base64 can contain "+", "/" and "=", hence the encoding.
  return url + "&sig=" + PercentEncode(signature);
}

std::string UrlBuilder::Compose(bool logsMissingValues) const {
  std::string url = urlBase;
  const auto append = [&](const std::string& name, const Value& value) {
    if (value) {
      // While the text is still as long as urlBase, nothing has been appended and "?" is due. A
      // skipped first value therefore leaves the "?" to the next one.
      url += fmt::format("{}{}={}", url.size() == urlBase.size() ? '?' : '&', name, PercentEncode(*value));
    } else if (logsMissingValues) {
      log::Info("Problem with key = {} value: \"\"", name);
    }
  };
  for (const auto& [name, value] : paramPairs) append(name, value);
  for (const auto& [name, values] : paramListPairs) {
    // A list repeats its name for each value, as in "k=1&k=2".
    for (const Value& value : values) append(name, value);
  }
  return url;
}

}  // namespace rivetta
