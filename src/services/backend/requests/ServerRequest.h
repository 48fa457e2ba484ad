// One request to the backend and its outcome. It is sent once, without retries, and may be answered from a
// cache. Chains, sync engines and screens share it, so make it with `std::make_shared`.
//
// `Success` promises a response: an answer that does not decode is an `Error`, and is not cached.
#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/DateTime.h"
#include "services/storage/ProtoIO.h"

namespace rivetta {

enum class RequestStatus { Success, Error, NotSent };
RIVETTA_ENUM_NAMES(RequestStatus, Success, Error, NotSent)

enum class CacheStategy { DontCache, GetFromCache, CacheToFile };
RIVETTA_ENUM_NAMES(CacheStategy, DontCache, GetFromCache, CacheToFile)

enum class CacheGetStrategy { GetFromCache, GetFromCacheOnlyIfRequestFails };

// Whether a text that the server hands out, a nonce or a player id, may travel in every later address: at
// most 256 characters, each a letter, a digit or one of "-._~+/=".
bool IsServerToken(std::string_view text);
// In bytes, of an answer that holds no more than a token.
inline constexpr std::size_t largestTokenAnswer = 512;
// In bytes, of an answer that holds a list of a few dozen entries: messages, positions, a status. Decoded,
// an entry can take a hundred and fifty times its bytes on the wire.
inline constexpr std::size_t largestListAnswer = 256 << 10;

class ServerRequest;
using ServerRequestPtr = std::shared_ptr<ServerRequest>;

class ServerRequest : public std::enable_shared_from_this<ServerRequest> {
 public:
  using OnComplete = std::function<void(const ServerRequestPtr&)>;

  virtual ~ServerRequest() = default;

  // These two serve the limiter only.
  OnComplete onComplete;
  int groupId = 0;

  float timeoutSec = 15;
  CacheGetStrategy cacheGetStrategy = CacheGetStrategy::GetFromCache;
  CacheStategy cache = CacheStategy::DontCache;
  TimeSpan cacheTimeToLive = std::chrono::hours{6};

  float progress = 0;
  RequestStatus status = RequestStatus::NotSent;
  std::optional<std::string> errorMessage;

  bool succeeded() const { return status == RequestStatus::Success; }
  // Null unless the answer is a T.
  template <class T>
  const T* GetResponse() const {
    return std::any_cast<T>(&responseObj);
  }

  // With a fresh time and signature on every call. A kind without an address cannot be sent.
  virtual std::string GetUrl() const { return {}; }
  // Sends the request, and keeps it alive meanwhile.
  Routine RequestRoutine() { return Run(shared_from_this()); }

  // Keeps the name, and drops what follows it up to the next "&".
  static std::string StripParamFromUrl(std::string url, std::string_view name);
  static std::string RemoveChangingParams(std::string url);

 protected:
  // The text to POST; none for a GET.
  virtual std::optional<std::string> GetBody() const { return std::nullopt; }
  // In bytes; a longer answer fails the request.
  virtual std::size_t largestAnswer() const { return largestListAnswer; }
  // False for bytes that are not an answer. This base takes any text.
  virtual bool ParseResponse(const std::string& bytes);
  virtual std::string GetCacheKey(const std::string& url) const { return RemoveChangingParams(url); }

  std::any responseObj;

 private:
  Routine Run(ServerRequestPtr self);
  std::unique_ptr<WebRequest> CreateQuery() const;
  bool ParseQueryResponse(const WebRequest& query);
  void Finish(const WebRequest& query, bool hasTimedOut);
  void Fail(std::string message);

  bool TryGetFromCache();
  void CacheResults(const WebRequest& query) const;
};

// A request whose answer is a record.
template <class T>
class ProtoRequest : public ServerRequest {
 public:
  const T* response() const { return GetResponse<T>(); }
  void SetResponse(T record) { responseObj = std::move(record); }

 protected:
  // For what a record must hold beyond decoding.
  virtual bool IsUsable(const T&) const { return true; }

  bool ParseResponse(const std::string& bytes) override {
    std::optional<T> record = ProtoIO::LoadFromByteStream<T>(bytes);
    if (!record || !IsUsable(*record)) return false;
    SetResponse(std::move(*record));
    return true;
  }
};

class PidSetRequest {
 public:
  virtual ~PidSetRequest() = default;
  virtual void SetPid(const std::string& playerId) = 0;
};

class NonceSetRequest {
 public:
  virtual ~NonceSetRequest() = default;
  virtual void SetNonce(const std::string& nonce) = 0;
};

// A request that is made for a player.
template <class T>
class ProtoRequestPid : public ProtoRequest<T>, public PidSetRequest {
 public:
  std::string pid;

  void SetPid(const std::string& playerId) override { pid = playerId; }
};

}  // namespace rivetta
