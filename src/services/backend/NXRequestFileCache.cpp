/*
 * Keeps answers as Base64 text in one list, which Init loads whole and Save writes whole. Lookups
 * scan the list from the front, and Put reuses the entry of a known key instead of adding a second
 * one.
 */
#include "services/backend/NXRequestFileCache.h"

#include <algorithm>
#include <utility>

#include "app/config/NXDebug.h"
#include "services/backend/NXRequestCache.h"
#include "services/backend/Secrets.h"
#include "services/storage/ProtoIO.h"

namespace rivetta {

void NXRequestFileCache::Init() {
  if (auto saved = ProtoIO::LoadFromFile<ProtoModels::RequestCache>(filename)) {
    cache = std::move(*saved);
  } else {
    Save();
  }
}

void NXRequestFileCache::Put(const std::string& key, std::string_view bytes, TimeSpan timeToLive) {
  const auto existing = GetRequest(key);
  Entry& entry = existing == cache.requests.end() ? cache.requests.emplace_back() : *existing;
  entry.key = key;
  entry.bytesString = ToBase64(bytes);
  // Expiry is an absolute time, so the hours between two runs count towards the lifetime.
  entry.ticksToExpire = (DateTime::Now() + timeToLive).ticks;
  Save();
}

std::optional<std::string> NXRequestFileCache::Get(const std::string& key) {
  NXDebug::DebugLog("CACHE FILE-GET: " + MaskQuery(key));
  const auto entry = GetRequest(key);
  if (entry == cache.requests.end()) return std::nullopt;
  LogCacheHit(key, IsExpired(*entry));
  // An entry without bytes, or with text that cannot be decoded, gives none but stays listed until
  // it expires, is replaced or is cleared.
  if (!IsExpired(*entry)) return entry->bytesString ? FromBase64(*entry->bytesString) : std::nullopt;
  cache.requests.erase(entry);
  Save();
  return std::nullopt;
}

void NXRequestFileCache::Clear() {
  cache = {};
  Save();
}

std::vector<NXRequestFileCache::Entry>::iterator NXRequestFileCache::GetRequest(const std::string& key) {
  return std::ranges::find_if(cache.requests, [&](const Entry& entry) { return entry.key == key; });
}

void NXRequestFileCache::Save() const { ProtoIO::SaveToFile(filename, cache); }

}  // namespace rivetta
