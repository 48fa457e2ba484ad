/*
 * Fetches bundle files and JSON across frames: a download is polled, its progress published, and
 * the routine suspended until the next frame. A bundle is tried at one address after another,
 * while JSON has a single address backed by NXRequestFileCache. Callers read isError and the
 * result once the routine has ended.
 */
#include "services/bundles/DownloadRequests.h"

#include "engine/net/WebRequest.h"
#include "engine/platform/Platform.h"
#include "services/backend/NXRequestFileCache.h"
#include "services/bundles/BundleLoader.h"
#include "services/bundles/files/BundleCache.h"
#include "services/bundles/files/BundleDownload.h"

namespace rivetta {
namespace {

constexpr std::chrono::days jsonLifetime{365};
// In bytes: a manifest names a few dozen bundles. Thirty thousand take seconds to read and to put in the
// order in which they load.
constexpr std::size_t largestJson = 64 << 10;

bool IsReachable(std::string_view uri) {
  return !WebRequest::IsNetworkAddress(uri) || Platform::current().desktop().isNetworkAvailable();
}

}  // namespace

bool DownloadAssetBundleRequest::IsCached() const {
  return !baseUris.empty() && bundleId.uriName && BundleCache::IsVersionCached(bundleId.name, bundleId.hash);
}

Routine DownloadAssetBundleRequest::Download() {
  const BundleDownload::Expectation expected{bundleId.name, bundleId.hash,
                                             static_cast<std::size_t>(bundleId.byteLength)};
  for (const std::string& base : baseUris) {
    // Checked before each address: a bundle already found ends the search, and without a build for
    // this platform nothing is tried and the request ends in error.
    if (assetBundle || !bundleId.uriName) break;
    BundleDownload download(BundleLoader::JoinUri(base, *bundleId.uriName), expected);
    while (!download.Poll()) {
      progress = download.progress();
      co_await nextFrame;
    }
    assetBundle = download.bundle();
  }
  progress = 1;
  isError = !assetBundle;
}

Routine DownloadJsonRequest::Download() {
  progress = 0;
  std::optional<std::string> bytes;
  if (IsReachable(uri)) {
    WebRequest request({.url = uri, .largestAnswer = largestJson});
    while (!request.Poll()) {
      progress = request.progress();
      co_await nextFrame;
    }
    if (!request.isError()) bytes = request.TakeBody();
  }
  // The stored copy steps in only when no answer arrived. An answer that cannot be read is an
  // error and does not fall back to it.
  if (!bytes) {
    bytes = NXRequestFileCache::instance().Get(uri);
    isFromCache = bytes.has_value();
  }
  isError = !bytes;
  if (isError) co_return;

  progress = 1;
  try {
    const Json json = bytes->empty() ? Json() : Json::Parse(*bytes);
    // Empty or null text is no error, but nothing is read or stored, so callers have to look at
    // the data.
    if (json.isNull()) co_return;
    Read(json);
    // Comes after Read, which throws on unsuitable data, so that such text does not replace the
    // last good copy.
    NXRequestFileCache::instance().Put(uri, *bytes, jsonLifetime);
  } catch (const DataError&) {
    isError = true;
  }
}

}  // namespace rivetta
