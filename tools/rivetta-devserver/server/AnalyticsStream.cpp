/*
 * Answers three JSON operations, told apart by the x-amz-target header, in the order a client
 * needs them: an identity, credentials, then signed batches of records. The credentials handed out
 * are the object's own key and session token, so IsSigned can recompute a signature from them
 * without remembering any client. Refusals are JSON too, with the error's name under `__type`.
 */
#include "rivetta-devserver/server/AnalyticsStream.h"

#include <ctime>
#include <fstream>

#include "engine/platform/TextEncoding.h"

namespace rivetta::devserver {
namespace {

constexpr int credentialsSeconds = 3600;

Answer JsonAnswer(Json::Object members, int status = 200) {
  return {status, Json(std::move(members)).Dump()};
}
Answer Refusal(int status, const char* type) { return JsonAnswer({{"__type", type}}, status); }

}  // namespace

Answer AnalyticsStream::Handle(const Request& request, bool isOverloaded) const {
  const std::string operation = request.headers.Get("x-amz-target");
  const Json arguments = Json::Parse(request.body);
  if (operation == "AWSCognitoIdentityService.GetId") {
    if (arguments["IdentityPoolId"] != Json(poolId)) return Refusal(400, "ResourceNotFoundException");
    return JsonAnswer({{"IdentityId", key.region + ':' + NewGuid()}});
  }
  if (operation == "AWSCognitoIdentityService.GetCredentialsForIdentity") return GiveCredentials();
  if (operation != "Firehose_20150804.PutRecordBatch") return Refusal(400, "UnknownOperationException");
  return IsSigned(request) ? PutRecordBatch(arguments, isOverloaded)
                           : Refusal(403, "InvalidSignatureException");
}

Answer AnalyticsStream::GiveCredentials() const {
  // The expiry is in Unix seconds, an hour from now. Asking again gives the same key and token
  // with a later expiry.
  return JsonAnswer({{"Credentials", Json::Object{{"AccessKeyId", key.accessKeyId},
                                                  {"SecretKey", key.secretKey},
                                                  {"SessionToken", sessionToken},
                                                  {"Expiration", std::time(nullptr) + credentialsSeconds}}}});
}

bool AnalyticsStream::IsSigned(const Request& request) const {
  // The token comes from this object, not from the request, so a request signed with a different
  // token yields another signature and is refused.
  HttpHeaders headers{{"x-amz-security-token", sessionToken}};
  for (const char* name : {"content-type", "host", "x-amz-date", "x-amz-target"}) {
    headers.emplace_back(name, request.headers.Get(name));
  }
  return request.headers.Get("authorization") ==
         SignatureV4(key, {request.method, request.path, headers, request.body});
}

Answer AnalyticsStream::PutRecordBatch(const Json& arguments, bool isOverloaded) const {
  const Json::Array* records = arguments["Records"].array();
  if (!records || !arguments["DeliveryStreamName"].text()) return Refusal(400, "ValidationException");

  std::ofstream rows(file, std::ios::app);
  Json::Array results;
  int rejected = 0;
  for (const Json& record : *records) {
    // A record without text in Data, or with text that is not Base64, fails alone; the rest of the
    // batch goes on.
    const auto row = record["Data"].text() ? FromBase64(*record["Data"].text()) : std::nullopt;
    // Each record adds one result, so the size is the current record's index: of five records, 1
    // and 3 are shed and FailedPutCount is 2.
    const bool isShed = isOverloaded && results.size() % 2 == 1;
    // endl flushes, so a failed write shows in the stream before the record is acknowledged. The
    // stream then stays failed, and the later records are rejected as well.
    if (row && !isShed && rows << *row << std::endl) {
      results.emplace_back(Json::Object{{"RecordId", NewGuid()}});
    } else {
      results.emplace_back(Json::Object{{"ErrorCode", "ServiceUnavailableException"}});
      ++rejected;
    }
  }
  // Results stand in the order of the records, which lets a client resend just the failed ones.
  return JsonAnswer({{"FailedPutCount", rejected}, {"RequestResponses", results}});
}

}  // namespace rivetta::devserver
