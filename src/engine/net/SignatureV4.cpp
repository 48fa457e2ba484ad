/*
 * Reduces a request to one canonical text, hashes that into a second text with the time and scope,
 * and signs the latter with a key derived from the secret.
 */
#include "engine/net/SignatureV4.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/net/Digest.h"

namespace rivetta {

std::string SignatureV4(const SigningKey& key, SignedContent content) {
  constexpr std::string_view algorithm = "AWS4-HMAC-SHA256";

  std::ranges::sort(content.headers);
  std::string headerLines, headerNames, time;
  for (const auto& [name, value] : content.headers) {
    headerLines += fmt::format("{}:{}\n", name, value);
    headerNames += (headerNames.empty() ? "" : ";") + name;
    if (name == "x-amz-date") time = value;
  }
  // The empty line after the path stands for the absent query. The header lines end in a newline
  // of their own, which leaves another empty line before the names.
  const std::string canonicalRequest = fmt::format("{}\n{}\n\n{}\n{}\n{}", content.method, content.path,
                                                   headerLines, headerNames, ToHex(Sha256(content.body)));

  const std::string day = time.substr(0, time.find('T'));
  const std::string scope = fmt::format("{}/{}/{}/aws4_request", day, key.region, key.service);
  const std::string toSign =
      fmt::format("{}\n{}\n{}\n{}", algorithm, time, scope, ToHex(Sha256(canonicalRequest)));

  std::string signature = "AWS4" + key.secretKey;
  // Each raw digest is the key for the next part. Four rounds derive the signing key and the fifth
  // signs, so the order is fixed.
  for (const std::string& part : {day, key.region, key.service, std::string("aws4_request"), toSign}) {
    signature = HmacSha256(signature, part);
  }
  return fmt::format("{} Credential={}/{}, SignedHeaders={}, Signature={}", algorithm, key.accessKeyId, scope,
                     headerNames, ToHex(signature));
}

}  // namespace rivetta
