// Answers kept in memory, each for its lifetime by the local clock.
#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/singletons/Singleton.h"
#include "engine/platform/DateTime.h"

namespace rivetta {

class NXRequestCache : public Singleton<NXRequestCache> {
 public:
  // An empty object is ignored.
  void Put(const std::string& key, std::any cachedObject, TimeSpan timeToLive);

  // None when there is no entry, it has expired or it holds another type.
  template <class T>
  std::optional<T> Get(const std::string& key) {
    const T* object = std::any_cast<T>(Find(key));
    return object ? std::optional<T>(*object) : std::nullopt;
  }

  void Clear() { cache.clear(); }

 private:
  struct CachedRequest {
    DateTime expireTime;
    std::any cachedObject;
  };

  const std::any* Find(const std::string& key);

  std::map<std::string, CachedRequest> cache;
};

// The debug line of both caches for an entry that is there.
void LogCacheHit(std::string_view key, bool isExpired);

}  // namespace rivetta
