#include "services/analytics/delivery/FirehoseClient.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/net/SignatureV4.h"
#include "engine/platform/TextEncoding.h"
#include "engine/platform/TimeText.h"

namespace rivetta {
namespace {

constexpr const char* jsonContentType = "application/x-amz-json-1.1";
constexpr float pauseAfterFailure = 5;
// The pool's credentials last an hour. Counting from their arrival needs no trust in the local date.
constexpr std::chrono::minutes credentialsLifetime{50};

// `answer` is null after anything but status 200 with JSON.
Routine Exchange(WebQuery query, Json& answer) {
  WebRequest request(std::move(query));
  while (!request.Poll()) co_await nextFrame;
  answer = request.status() == 200 ? Json::TryParse(request.body()).value_or(Json()) : Json();
}

// These texts go into headers, where a line break would start another.
std::string HeaderSafeText(const Json& value) {
  return value.text() && value.text()->find_first_of("\r\n") == std::string::npos ? *value.text() : "";
}

std::vector<bool> Confirmations(const Json& answer, std::size_t count) {
  std::vector<bool> isDelivered(count);
  const Json::Array* results = answer["RequestResponses"].array();
  if (!results || results->size() != count) return isDelivered;
  for (std::size_t i = 0; i < count; ++i) isDelivered[i] = (*results)[i]["ErrorCode"].isNull();
  return isDelivered;
}

}  // namespace

Routine FirehoseClient::PutRecordBatch(std::vector<std::string> records, OnAnswer onAnswer) {
  Routine pause = WaitSeconds(hasFailed ? pauseAfterFailure : 0);
  co_await pause;
  Routine renew = RenewCredentials();
  co_await renew;

  Json answer;
  if (credentials) {
    Routine put = Exchange(BatchQuery(records), answer);
    co_await put;
  }
  if (answer.isNull()) credentials.reset();
  const std::vector<bool> isDelivered = Confirmations(answer, records.size());
  hasFailed = std::ranges::count(isDelivered, false) > 0;
  onAnswer(isDelivered);
}

Routine FirehoseClient::RenewCredentials() {
  if (credentials && DateTime::UtcNow() < credentials->renewAt) co_return;
  credentials.reset();

  Json answer;
  if (identityId.empty()) {
    Routine getId =
        Exchange(IdentityQuery("GetId", Json::Object{{"IdentityPoolId", settings.identityPoolId}}), answer);
    co_await getId;
    identityId = HeaderSafeText(answer["IdentityId"]);
    if (identityId.empty()) co_return;
  }
  Routine getKeys =
      Exchange(IdentityQuery("GetCredentialsForIdentity", Json::Object{{"IdentityId", identityId}}), answer);
  co_await getKeys;

  const Json& keys = answer["Credentials"];
  Credentials fresh{HeaderSafeText(keys["AccessKeyId"]), HeaderSafeText(keys["SecretKey"]),
                    HeaderSafeText(keys["SessionToken"]), DateTime::UtcNow() + credentialsLifetime};
  if (!fresh.accessKeyId.empty() && !fresh.secretKey.empty()) credentials = std::move(fresh);
}

WebQuery FirehoseClient::IdentityQuery(std::string_view operation, const Json& arguments) const {
  return {.url = AddressOf("cognito-identity", settings.identityRegion),
          .body = arguments.Dump(),
          .headers = {{"content-type", jsonContentType},
                      {"x-amz-target", fmt::format("AWSCognitoIdentityService.{}", operation)}}};
}

WebQuery FirehoseClient::BatchQuery(const std::vector<std::string>& records) const {
  Json::Array entries;
  for (const std::string& record : records) entries.emplace_back(Json::Object{{"Data", ToBase64(record)}});
  const Json arguments = Json::Object{{"DeliveryStreamName", settings.streamName}, {"Records", entries}};

  WebQuery query{.url = AddressOf("firehose", settings.streamRegion), .body = arguments.Dump()};
  const std::size_t hostStart = std::min(query.url.find("://") + 3, query.url.size());
  const std::size_t pathStart = std::min(query.url.find('/', hostStart), query.url.size());
  const std::string path = pathStart < query.url.size() ? query.url.substr(pathStart) : "/";
  query.headers = {{"content-type", jsonContentType},
                   {"host", query.url.substr(hostStart, pathStart - hostStart)},
                   {"x-amz-date", TimeText(DateTime::UtcNow(), "%Y%m%dT%H%M%SZ")},
                   {"x-amz-security-token", credentials->sessionToken},
                   {"x-amz-target", "Firehose_20150804.PutRecordBatch"}};
  const SigningKey key{credentials->accessKeyId, credentials->secretKey, settings.streamRegion, "firehose"};
  query.headers.emplace_back("authorization", SignatureV4(key, {"POST", path, query.headers, *query.body}));
  return query;
}

std::string FirehoseClient::AddressOf(std::string_view service, std::string_view region) const {
  return settings.endpoint.empty() ? fmt::format("https://{}.{}.amazonaws.com/", service, region)
                                   : settings.endpoint;
}

}  // namespace rivetta
