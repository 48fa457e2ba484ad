/*
 * Moves a download on by repeated `Poll` calls: the first tries the cache and, on a miss, starts
 * the request, which later calls carry on until it is done. Bytes from either source go through
 * `Open`, and a downloaded bundle is stored only after that.
 */
#include "services/bundles/files/BundleDownload.h"

#include <algorithm>
#include <utility>

#include "engine/platform/AssetPath.h"
#include "services/bundles/files/BundleCache.h"

namespace rivetta {
namespace {

// Unpacks each file only to have its checksum compared; the content is thrown away.
bool IsEveryFileIntact(const AssetBundle& bundle) {
  return std::ranges::all_of(bundle.GetAllAssetNames(),
                             [&](const std::string& name) { return bundle.Read(name).has_value(); });
}

}  // namespace

BundleDownload::BundleDownload(std::string address) : url(std::move(address)) {
  if (!url.empty() && url.find("://") == url.npos) url = "file://" + AssetPath(url).string();
}

BundleDownload::BundleDownload(std::string url, Expectation expected)
    : url(std::move(url)), expected(std::move(expected)) {}

bool BundleDownload::Poll() {
  if (isDone_) return true;
  if (!request) {
    if (TakeFromCache()) return isDone_ = true;
    // A manifest is outside input too, and may list any length.
    const std::size_t largest = expected ? std::min(expected->byteLength, largestBundle) : largestBundle;
    request.emplace(WebQuery{.url = url, .largestAnswer = largest});
  }
  isDone_ = request->Poll();
  progress_ = request->progress();
  if (isDone_) TakeFromRequest();
  return isDone_;
}

bool BundleDownload::TakeFromCache() {
  std::optional<std::string> bytes = usesCache() ? BundleCache::Read(cacheName(), version()) : std::nullopt;
  if (!bytes) return false;
  // A refused file is removed and counts as a miss, so `Poll` goes on to the request instead of
  // ending in an error.
  if (!Open(std::move(*bytes))) {
    BundleCache::ClearCachedVersion(cacheName(), version());
    return false;
  }
  progress_ = 1;
  return true;
}

void BundleDownload::TakeFromRequest() {
  isError_ = request->isError() || !Open(request->TakeBody());
  // The body has moved into the bundle, so the bytes to store come from there.
  if (!isError_ && usesCache()) BundleCache::Store(cacheName(), version(), bundle_->bytes());
}

bool BundleDownload::Open(std::string bytes) {
  // Comparing the sizes first spares hashing content of the wrong length.
  if (expected && (bytes.size() != expected->byteLength || Hash128::OfContent(bytes) != expected->hash))
    return false;
  bundle_ = AssetBundle::LoadFromMemory(std::move(bytes));
  if (!bundle_) return false;
  // Without a digest to compare with, the zip's own checksums guard the cache.
  const bool isGood =
      expected ? bundle_->name() == expected->name : !usesCache() || IsEveryFileIntact(*bundle_);
  if (!isGood) bundle_->Unload();
  return isGood;
}

}  // namespace rivetta
