// The identity pool and the delivery stream. It checks each batch's signature against the credentials that it
// gave out, and appends the records to a file, one a line.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "engine/data/Json.h"
#include "engine/net/SignatureV4.h"
#include "engine/platform/Guid.h"
#include "rivetta-devserver/server/Exchange.h"

namespace rivetta::devserver {

class AnalyticsStream {
 public:
  AnalyticsStream(std::filesystem::path file, std::string poolId, std::string region)
      : file(std::move(file)),
        poolId(std::move(poolId)),
        key{NewGuid(), NewGuid(), std::move(region), "firehose"} {}

  // With `isOverloaded`, every second record of a batch is rejected.
  Answer Handle(const Request& request, bool isOverloaded) const;

 private:
  Answer GiveCredentials() const;
  bool IsSigned(const Request& request) const;
  Answer PutRecordBatch(const Json& arguments, bool isOverloaded) const;

  std::filesystem::path file;
  std::string poolId;
  SigningKey key;
  std::string sessionToken = NewGuid();
};

}  // namespace rivetta::devserver
