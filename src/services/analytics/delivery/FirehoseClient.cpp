/*
 * Runs the requests to both services as coroutines over one helper, which reduces each request to
 * an optional status and a JSON answer that is null on failure. A batch first waits out any pause,
 * then has the credentials renewed, and is signed and sent only if there are keys. Failures are
 * not raised: they pass on as null answers or missing keys, and reach the callback as records not
 * delivered. The failure flag and the keys carry over from one batch to the next.
 */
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
// In bytes: credentials, or a line for each of at most a hundred records.
constexpr std::size_t largestAnswer = 256 << 10;

struct Exchanged {
  std::optional<int> status;  // none without an answer
  Json answer;                // null after anything but a whole answer of status 200 with JSON
};

// Writes through the reference, so the result must outlive the routine; the callers hold it in
// their own coroutine frame.
Routine Exchange(WebQuery query, Exchanged& result) {
  query.largestAnswer = largestAnswer;
  WebRequest request(std::move(query));
  while (!request.Poll()) co_await nextFrame;
  if (request.status() > 0) result.status = request.status();
  // Status 200 alone is not enough, since the request may still report an error.
  const bool isWhole = request.status() == 200 && !request.isError();
  result.answer = isWhole ? Json::TryParse(request.body()).value_or(Json()) : Json();
}

// These texts go into headers, where a line break would start another.
std::string HeaderSafeText(const Json& value) {
  // Callers take the empty text for a missing value, so a text with a line break fails like an
  // absent one.
  return value.text() && value.text()->find_first_of("\r\n") == std::string::npos ? *value.text() : "";
}

// Results belong to records by position, so a list of another length confirms nothing. Of three
// results with an error code on the second, the outcome is true, false, true.
std::vector<bool> Confirmations(const Json& answer, std::size_t count) {
  std::vector<bool> isDelivered(count);
  const Json::Array* results = answer["RequestResponses"].array();
  if (!results || results->size() != count) return isDelivered;
  for (std::size_t i = 0; i < count; ++i) isDelivered[i] = (*results)[i]["ErrorCode"].isNull();
  return isDelivered;
}

std::string AddressOf(std::string_view endpoint, std::string_view service, std::string_view region) {
  return endpoint.empty() ? fmt::format("https://{}.{}.amazonaws.com/", service, region)
                          : std::string(endpoint);
}

}  // namespace

Routine CognitoAWSCredentials::Renew() {
  if (keys_ && DateTime::UtcNow() < keys_->renewAt) co_return;
  // Dropped before the fetch, so that a failed renewal leaves no keys instead of outdated ones.
  keys_.reset();

  Exchanged result;
  // The identity is kept across renewals and after Invalidate, so it is asked for only until one
  // has been received.
  if (identityId.empty()) {
    Routine getId =
        Exchange(IdentityQuery("GetId", Json::Object{{"IdentityPoolId", identityPoolId}}), result);
    co_await getId;
    identityId = HeaderSafeText(result.answer["IdentityId"]);
    if (identityId.empty()) co_return;
  }
  Routine getKeys =
      Exchange(IdentityQuery("GetCredentialsForIdentity", Json::Object{{"IdentityId", identityId}}), result);
  co_await getKeys;

  const Json& answer = result.answer["Credentials"];
  // Keys that arrive at 12:00 are due for renewal from 12:50, ten minutes before they lapse.
  Keys fresh{HeaderSafeText(answer["AccessKeyId"]), HeaderSafeText(answer["SecretKey"]),
             HeaderSafeText(answer["SessionToken"]), DateTime::UtcNow() + credentialsLifetime};
  if (!fresh.accessKeyId.empty() && !fresh.secretKey.empty()) keys_ = std::move(fresh);
}

WebQuery CognitoAWSCredentials::IdentityQuery(std::string_view operation, const Json& arguments) const {
  return {.url = AddressOf(endpoint, "cognito-identity", region),
          .body = arguments.Dump(),
          .headers = {{"content-type", jsonContentType},
                      {"x-amz-target", fmt::format("AWSCognitoIdentityService.{}", operation)}}};
}

Routine FirehoseClient::PutRecordBatch(std::string deliveryStreamName, std::vector<std::string> records,
                                       OnAnswer onAnswer) {
  // The pause opens the batch after a failure instead of closing the failed one, so the callback
  // gets its answer without delay.
  Routine pause = WaitSeconds(hasFailed ? pauseAfterFailure : 0);
  co_await pause;
  Routine renew = credentials.Renew();
  co_await renew;

  Exchanged result;
  if (const CognitoAWSCredentials::Keys* keys = credentials.keys()) {
    Routine put = Exchange(BatchQuery(deliveryStreamName, records, *keys), result);
    co_await put;
  }
  // Any null answer discards the keys, whether the service refused them or the network failed, and
  // the next batch fetches new ones. Records turned down within a whole answer leave the keys in
  // place.
  if (result.answer.isNull()) credentials.Invalidate();
  PutRecordBatchResponse response{result.status, Confirmations(result.answer, records.size())};
  // A single record that was not taken is enough to delay the next batch.
  hasFailed = std::ranges::count(response.isDelivered, false) > 0;
  onAnswer(response);
}

WebQuery FirehoseClient::BatchQuery(std::string_view deliveryStreamName,
                                    const std::vector<std::string>& records,
                                    const CognitoAWSCredentials::Keys& keys) const {
  Json::Array entries;
  // Base64 because the service expects binary data in this JSON member.
  for (const std::string& record : records) entries.emplace_back(Json::Object{{"Data", ToBase64(record)}});
  const Json arguments = Json::Object{{"DeliveryStreamName", deliveryStreamName}, {"Records", entries}};

  WebQuery query{.url = AddressOf(endpoint, "firehose", region), .body = arguments.Dump()};
  const std::size_t hostStart = std::min(query.url.find("://") + 3, query.url.size());
  // The host keeps a port if the endpoint names one, and an endpoint without a path is signed as
  // "/".
  const std::size_t pathStart = std::min(query.url.find('/', hostStart), query.url.size());
  const std::string path = pathStart < query.url.size() ? query.url.substr(pathStart) : "/";
  query.headers = {{"content-type", jsonContentType},
                   {"host", query.url.substr(hostStart, pathStart - hostStart)},
                   {"x-amz-date", TimeText(DateTime::UtcNow(), "%Y%m%dT%H%M%SZ")},
                   {"x-amz-security-token", keys.sessionToken},
                   {"x-amz-target", "Firehose_20150804.PutRecordBatch"}};
  const SigningKey key{keys.accessKeyId, keys.secretKey, region, "firehose"};
  // Added last, since the signature covers the other headers and the body. Changing any of them
  // after this point would make the service reject the request.
  query.headers.emplace_back("authorization", SignatureV4(key, {"POST", path, query.headers, *query.body}));
  return query;
}

}  // namespace rivetta
