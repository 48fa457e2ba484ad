/*
 * Holds objects of any type in a map until their lifetime ends. Put stamps an entry with its
 * expiry and Get reads through Find, which is also where an expired entry is removed; until it is
 * asked for, it stays in the map.
 */
#include "services/backend/NXRequestCache.h"

#include <fmt/core.h>

#include <utility>

#include "app/config/NXDebug.h"
#include "services/backend/Secrets.h"

namespace rivetta {
namespace {

// 36 hours give "1.12:00:00" and ten minutes "00:10:00", since a day count of zero is left out.
std::string LifetimeText(TimeSpan span) {
  const auto days = std::chrono::floor<std::chrono::days>(span);
  const std::chrono::hh_mm_ss time{span - days};
  return fmt::format("{}{:02}:{:02}:{:02}", days.count() ? fmt::format("{}.", days.count()) : "",
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace

void LogCacheHit(std::string_view key, bool isExpired) {
  NXDebug::DebugLog(fmt::format("Cache Hit: {}, expired {}", MaskQuery(key), isExpired ? "True" : "False"));
}

void NXRequestCache::Put(const std::string& key, std::any cachedObject, TimeSpan timeToLive) {
  if (!cachedObject.has_value()) return;
  NXDebug::DebugLog(
      fmt::format("CACHE MEM-PUT: {} time to live {}", MaskQuery(key), LifetimeText(timeToLive)));
  cache[key] = {DateTime::Now() + timeToLive, std::move(cachedObject)};
}

const std::any* NXRequestCache::Find(const std::string& key) {
  NXDebug::DebugLog("CACHE MEM-GET: " + MaskQuery(key));
  const auto entry = cache.find(key);
  if (entry == cache.end()) return nullptr;
  const bool isExpired = DateTime::Now() > entry->second.expireTime;
  LogCacheHit(key, isExpired);
  // The pointer leads into the map and holds until the entry is replaced or erased, so Get copies
  // the object out at once.
  if (!isExpired) return &entry->second.cachedObject;
  cache.erase(entry);
  return nullptr;
}

}  // namespace rivetta
