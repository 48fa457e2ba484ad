// One address for the backend. Its query opens with the time and the platform, keeps the order in which the
// parameters were added, and when signed ends with the public key and the signature.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rivetta {

namespace Hash {
// Base64 of the SHA-256 digest.
std::string getHashSha256(std::string_view text);
}  // namespace Hash

class UrlBuilder {
 public:
  using Value = std::optional<std::string>;

  explicit UrlBuilder(std::string hostName);

  static std::string_view GetTimestampAttributeName() { return "timestamp"; }

  UrlBuilder& addPath(std::string_view path);
  // A parameter without a value is left out. Throws `std::logic_error` for a name that is there already.
  UrlBuilder& addParams(std::string_view name, Value value);
  UrlBuilder& addParams(std::string_view name, int value) { return addParams(name, std::to_string(value)); }
  // The body, which the signature covers.
  UrlBuilder& addData(std::string body);

  std::string SignAndToString(const std::string& publicKey, std::string_view privateKey);
  std::string ToString() const { return Compose(false); }

  // Written after the others, once for each value.
  std::vector<std::pair<std::string, std::vector<Value>>> paramListPairs;

 private:
  std::string Compose(bool logsMissingValues) const;

  std::string urlBase;
  std::vector<std::pair<std::string, Value>> paramPairs;
  std::string data;
};

}  // namespace rivetta
