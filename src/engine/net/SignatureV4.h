// Signs a request to a cloud service with Signature Version 4.
#pragma once

#include <string>
#include <string_view>

#include "engine/net/WebRequest.h"

namespace rivetta {

struct SigningKey {
  std::string accessKeyId;
  std::string secretKey;
  std::string region;
  std::string service;
};

// A request without a query.
struct SignedContent {
  std::string_view method;
  std::string_view path;
  // Names in lower case. "host" and "x-amz-date" must be among them.
  HttpHeaders headers;
  std::string_view body;
};

// The value of the request's "Authorization" header.
std::string SignatureV4(const SigningKey& key, SignedContent content);

}  // namespace rivetta
