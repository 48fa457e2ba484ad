// Answers kept from run to run, each for its lifetime by the local clock. Every change rewrites the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/singletons/Singleton.h"
#include "engine/platform/DateTime.h"
#include "messages/save/RequestCache.h"

namespace rivetta {

class NXRequestFileCache : public SingletonInit<NXRequestFileCache> {
 public:
  static constexpr std::string_view filename = "requestFileCache.bytes";

  void Init() override;

  void Put(const std::string& key, std::string_view bytes, TimeSpan timeToLive);
  // None when there is no entry, or it has expired or is damaged.
  std::optional<std::string> Get(const std::string& key);
  void Clear();

 private:
  using Entry = ProtoModels::RequestCache::Request;

  std::vector<Entry>::iterator GetRequest(const std::string& key);
  static bool IsExpired(const Entry& entry) { return DateTime::Now().ticks >= entry.ticksToExpire; }
  void Save() const;

  ProtoModels::RequestCache cache;
};

}  // namespace rivetta
