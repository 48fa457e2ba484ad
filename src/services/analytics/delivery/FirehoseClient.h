// Puts batches of records into a Firehose delivery stream, with guest credentials from a Cognito identity
// pool, which it fetches and renews as needed. After a failure it pauses before its next request.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "engine/data/Json.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/DateTime.h"

namespace rivetta {

// The section "analytics" of the settings file. Without a pool nothing is sent.
struct FirehoseSettings {
  std::string identityPoolId;
  std::string identityRegion = "us-east-1";
  std::string streamRegion = "eu-west-1";
  std::string streamName;  // empty for the configured one
  std::string endpoint;    // takes the place of both services' addresses

  RIVETTA_FIELDS(identityPoolId, identityRegion, streamRegion, streamName, endpoint)
};

class FirehoseClient {
 public:
  // For each record, whether the stream has confirmed it.
  using OnAnswer = std::function<void(const std::vector<bool>& isDelivered)>;

  explicit FirehoseClient(FirehoseSettings settings) : settings(std::move(settings)) {}

  bool isConfigured() const { return !settings.identityPoolId.empty(); }
  // One at a time. The client must outlive the routine.
  Routine PutRecordBatch(std::vector<std::string> records, OnAnswer onAnswer);

 private:
  struct Credentials {
    std::string accessKeyId;
    std::string secretKey;
    std::string sessionToken;
    DateTime renewAt;
  };

  Routine RenewCredentials();
  WebQuery IdentityQuery(std::string_view operation, const Json& arguments) const;
  WebQuery BatchQuery(const std::vector<std::string>& records) const;
  std::string AddressOf(std::string_view service, std::string_view region) const;

  FirehoseSettings settings;
  std::string identityId;
  std::optional<Credentials> credentials;
  bool hasFailed = false;
};

}  // namespace rivetta
