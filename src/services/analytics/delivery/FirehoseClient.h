// A small client of the two cloud services that analytics needs: guest credentials from a Cognito identity
// pool, which it fetches and renews as needed, and batches of records put into a Firehose delivery stream,
// signed with those credentials. After a failure the stream client pauses before its next request.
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

class CognitoAWSCredentials {
 public:
  struct Keys {
    std::string accessKeyId;
    std::string secretKey;
    std::string sessionToken;
    DateTime renewAt;
  };

  // An empty `endpoint` is the region's own address.
  CognitoAWSCredentials(std::string identityPoolId, std::string region, std::string endpoint)
      : identityPoolId(std::move(identityPoolId)), region(std::move(region)), endpoint(std::move(endpoint)) {}

  bool isConfigured() const { return !identityPoolId.empty(); }
  // Fetches keys unless the current ones are still good. One at a time; the credentials must outlive it.
  Routine Renew();
  // Null until `Renew` has succeeded, and after `Invalidate`.
  const Keys* keys() const { return keys_ ? &*keys_ : nullptr; }
  // For keys that a service has refused.
  void Invalidate() { keys_.reset(); }

 private:
  WebQuery IdentityQuery(std::string_view operation, const Json& arguments) const;

  std::string identityPoolId;
  std::string region;
  std::string endpoint;
  std::string identityId;
  std::optional<Keys> keys_;
};

class FirehoseClient {
 public:
  struct PutRecordBatchResponse {
    // None when no answer came.
    std::optional<int> httpStatusCode;
    // For each record, whether the stream has taken it.
    std::vector<bool> isDelivered;
  };
  using OnAnswer = std::function<void(const PutRecordBatchResponse&)>;

  // The credentials must outlive the client. An empty `endpoint` is the region's own address.
  FirehoseClient(CognitoAWSCredentials& credentials, std::string region, std::string endpoint)
      : credentials(credentials), region(std::move(region)), endpoint(std::move(endpoint)) {}

  // One at a time. The client must outlive the routine.
  Routine PutRecordBatch(std::string deliveryStreamName, std::vector<std::string> records, OnAnswer onAnswer);

 private:
  WebQuery BatchQuery(std::string_view deliveryStreamName, const std::vector<std::string>& records,
                      const CognitoAWSCredentials::Keys& keys) const;

  CognitoAWSCredentials& credentials;
  std::string region;
  std::string endpoint;
  bool hasFailed = false;
};

}  // namespace rivetta
