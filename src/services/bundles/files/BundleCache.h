// The downloaded bundles on the disk, by name and version. A file is named by a digest, so no name can lead
// out of the folder. The cache only saves transfers: whatever fails in it counts as a miss.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/bundles/files/Hash128.h"

namespace rivetta::BundleCache {

bool IsVersionCached(std::string_view name, const Hash128& version);
std::optional<std::string> Read(std::string_view name, const Hash128& version);
void Store(std::string_view name, const Hash128& version, std::string_view bytes);

// These answer whether everything could be removed.
bool ClearCachedVersion(std::string_view name, const Hash128& version);
bool ClearOtherCachedVersions(std::string_view name, const Hash128& version);
bool ClearCache();

}  // namespace rivetta::BundleCache
