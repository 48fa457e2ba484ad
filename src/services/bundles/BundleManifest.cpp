/*
 * Looks up bundles and works out the file, version and size of each for the running platform, and
 * the sequence for loading one with its dependencies. GetLoadOrder starts the recursive
 * AddInLoadOrder, which reports problems through isSound instead of throwing. Lookups return
 * pointers into the manifest's own vectors, so they last only until those change.
 */
#include "services/bundles/BundleManifest.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace rivetta {
namespace {

// Far beyond any real content, and far short of what the stack holds.
constexpr std::size_t deepestDependency = 64;

// The path holds the names from the requested bundle down to the current one, so meeting a name
// there again means a cycle. A bundle is appended after its dependencies: if A needs B and C, and
// both need D, the order is D, B, C, A.
void AddInLoadOrder(const BundleManifest& manifest, const std::string& name, std::vector<std::string>& path,
                    BundleManifest::LoadOrder& order) {
  if (std::ranges::count(order.bundles, name, &BundleManifest::BundleDescrption::name) > 0) return;
  const auto* description = manifest.GetBundleDescription(name);
  // The walk goes on after a failure, so the list is incomplete once isSound is false. A chain of
  // 65 bundles passes; the 66th meets a path of 65 names and is refused.
  if (!description || !AssetBundleDescription::IsValidName(name) || std::ranges::count(path, name) > 0 ||
      path.size() > deepestDependency) {
    order.isSound = false;
    return;
  }
  path.push_back(name);
  for (const std::string& dependency : description->dependencies) {
    AddInLoadOrder(manifest, dependency, path, order);
  }
  path.pop_back();
  order.bundles.push_back(*description);
}

}  // namespace

const BundleManifest::PlatformHash* BundleManifest::BundleDescrption::GetPlatformHash(int platform) const {
  const auto found = std::ranges::find(hash, platform, &PlatformHash::platform);
  return found == hash.end() ? nullptr : &*found;
}

int BundleManifest::BundleDescrption::byteLength() const {
  const PlatformHash* build = GetPlatformHash();
  return build ? build->byteLength : 0;
}

Hash128 BundleManifest::BundleDescrption::Hash128() const {
  const PlatformHash* build = GetPlatformHash();
  if (!build) return {};
  // Qualified because the method of the same name hides the type here.
  const auto parsed = rivetta::Hash128::Parse(build->hash);
  if (!parsed) log::Error("Problem calculating hash {}", build->hash);
  return parsed.value_or(rivetta::Hash128{});
}

BundleManifest::BundleId BundleManifest::BundleDescrption::BundleId() const {
  const PlatformHash* build = GetPlatformHash();
  if (!build) return {name};
  const rivetta::Hash128 version = Hash128();
  return {name, AssetBundleDescription::BuildFileName(name, build->platform, version), version,
          build->byteLength};
}

const BundleManifest::BundleDescrption* BundleManifest::GetBundleDescription(
    std::string_view bundleName) const {
  const auto found = std::ranges::find(bundles, bundleName, &BundleDescrption::name);
  return found == bundles.end() ? nullptr : &*found;
}

BundleManifest::LoadOrder BundleManifest::GetLoadOrder(const std::string& bundleName) const {
  LoadOrder order;
  std::vector<std::string> path;
  AddInLoadOrder(*this, bundleName, path, order);
  return order;
}

}  // namespace rivetta
