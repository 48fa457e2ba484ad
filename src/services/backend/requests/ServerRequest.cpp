/*
 * Takes a request from its address to a final status. Run looks at the connection and the cache,
 * then polls the web query once per frame until it ends. Finish parses the answer and caches it,
 * or tries the cache before failing. Live and cached bytes both go through the virtual
 * ParseResponse, so a derived class sets the rules for both.
 */
#include "services/backend/requests/ServerRequest.h"

#include <algorithm>
#include <limits>

#include "app/runtime/RealTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "meta/support/NXSupportMenu.h"
#include "services/backend/NXRequestCache.h"
#include "services/backend/NXRequestFileCache.h"
#include "services/backend/Secrets.h"
#include "services/backend/requests/NXServerConstants.h"
#include "services/backend/requests/UrlBuilder.h"

namespace rivetta {
namespace {

// An empty address counts as offline, so requests are then answered from the cache or fail.
bool IsOnline() {
  return !NXServerConstants::instance().urlBase.empty() && NXSupportMenu::instance().isNetworkConnected();
}

}  // namespace

bool IsServerToken(std::string_view text) {
  constexpr std::size_t longestToken = 256;
  const auto isTokenCharacter = [](char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') ||
           std::string_view("-._~+/=").find(character) != std::string_view::npos;
  };
  // The test for empty text is needed because all_of is true for an empty range.
  return !text.empty() && text.size() <= longestToken && std::ranges::all_of(text, isTokenCharacter);
}

std::string ServerRequest::StripParamFromUrl(std::string url, std::string_view name) {
  const std::size_t at = url.find(name);
  if (at == url.npos) return url;
  const std::size_t start = at + name.size();
  // For "?sig=ab&x=1" and "sig" this erases "=ab" and leaves "?sig&x=1". Without a later "&", find
  // returns npos, and min cuts that down to the end of the text.
  return url.erase(start, std::min(url.find('&', start), url.size()) - start);
}

// The time and the signature differ on every call. Left in, they would keep a cache key from
// matching again.
std::string ServerRequest::RemoveChangingParams(std::string url) {
  return StripParamFromUrl(StripParamFromUrl(std::move(url), UrlBuilder::GetTimestampAttributeName()), "sig");
}

bool ServerRequest::ParseResponse(const std::string& bytes) {
  responseObj = bytes;
  return true;
}

// The unused parameter lives in the coroutine's frame and so keeps the request alive across
// frames, even when the caller lets go of it.
Routine ServerRequest::Run([[maybe_unused]] ServerRequestPtr self) {
  progress = 0;
  if (!IsOnline()) {
    // Offline, the cache is tried whatever cacheGetStrategy says.
    if (!TryGetFromCache()) Fail("Not Connected to internet! Please connect and try again");
    co_return;
  }
  if (cacheGetStrategy == CacheGetStrategy::GetFromCache && TryGetFromCache()) co_return;

  const std::unique_ptr<WebRequest> query = CreateQuery();
  if (!query) co_return Fail("This kind of request has no address");
  bool hasTimedOut = false;
  for (float elapsed = 0; !query->Poll();) {
    progress = query->progress();
    co_await nextFrame;
    elapsed += RealTime::deltaTime();
    hasTimedOut = elapsed >= timeoutSec;
    if (hasTimedOut) {
      log::Info("TIMEOUT1");
      // There is no break after this: the loop ends when Poll returns true.
      query->Abort();
    }
  }
  progress = query->progress();
  Finish(*query, hasTimedOut);
}

std::unique_ptr<WebRequest> ServerRequest::CreateQuery() const {
  // The routine keeps its own time, which stands still while the game is paused.
  WebQuery query{.url = GetUrl(),
                 .body = GetBody(),
                 .patienceSeconds = std::numeric_limits<double>::max(),
                 .largestAnswer = largestAnswer()};
  // The base GetUrl returns an empty text, which is how a kind without an address ends up here.
  if (query.url.empty()) return nullptr;
  if (query.body) query.headers = {{"Content-Type", "text/plain"}};
  return std::make_unique<WebRequest>(std::move(query));
}

bool ServerRequest::ParseQueryResponse(const WebRequest& query) {
  if (ParseResponse(query.body())) return true;
  log::Info("failed to load");
  return false;
}

void ServerRequest::Finish(const WebRequest& query, bool hasTimedOut) {
  if (!query.isError() && ParseQueryResponse(query)) {
    status = RequestStatus::Success;
    return CacheResults(query);
  }

  log::Info("Request Failed");
  // With the other strategy, Run has already tried the cache before sending.
  if (cacheGetStrategy == CacheGetStrategy::GetFromCacheOnlyIfRequestFails && TryGetFromCache()) return;
  if (hasTimedOut) {
    log::Info("TIMEOUT");
    // Sets no errorMessage, so code that reads it after an Error must allow for an unset one.
    status = RequestStatus::Error;
    return;
  }
  // Only a refusal has a body that is meant to be read; any other may be part of a save.
  Fail(query.status() >= 400 ? query.body() : query.isError() ? query.error() : "The answer cannot be used");
  if (Platform::current().isDeveloperMode()) log::Info("URL: {}", MaskQuery(query.url()));
  log::Info("ERROR: {}", MaskQuery(*errorMessage));
}

void ServerRequest::Fail(std::string message) {
  status = RequestStatus::Error;
  errorMessage = std::move(message);
}

bool ServerRequest::TryGetFromCache() {
  if (cache == CacheStategy::DontCache) return false;
  // GetUrl gives a new time and signature here, but GetCacheKey drops both, so the key equals the
  // one CacheResults made from the same parameters.
  const std::string key = GetCacheKey(GetUrl());
  const std::optional<std::string> bytes = cache == CacheStategy::CacheToFile
                                               ? NXRequestFileCache::instance().Get(key)
                                               : NXRequestCache::instance().Get<std::string>(key);
  // Cached bytes that no longer parse count as a miss.
  if (!bytes || !ParseResponse(*bytes)) return false;
  status = RequestStatus::Success;
  return true;
}

// Runs only after the answer has parsed, so a refused one is not stored.
void ServerRequest::CacheResults(const WebRequest& query) const {
  const std::string key = GetCacheKey(query.url());
  if (cache == CacheStategy::CacheToFile)
    NXRequestFileCache::instance().Put(key, query.body(), cacheTimeToLive);
  if (cache == CacheStategy::GetFromCache) NXRequestCache::instance().Put(key, query.body(), cacheTimeToLive);
}

}  // namespace rivetta
