// Gets one bundle from the cache, or else from its address. Nothing is cached or handed out before it has
// passed its checks. Whoever takes `bundle()` unloads it in the end; destroying the download aborts it.
//
//   BundleDownload download(address);
//   while (!download.Poll()) co_await nextFrame;
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/net/WebRequest.h"
#include "services/bundles/files/AssetBundle.h"
#include "services/bundles/files/Hash128.h"

namespace rivetta {

class BundleDownload {
 public:
  // In bytes, of any bundle, whatever length its manifest gives.
  static constexpr std::size_t largestBundle = 32 << 20;

  // What a manifest says of the file.
  struct Expectation {
    std::string name;
    Hash128 hash;
    std::size_t byteLength = 0;
  };

  // A bundle that has no versions: once downloaded, it is always taken from the cache. An address without a
  // scheme is a path in the assets folder.
  explicit BundleDownload(std::string url);
  BundleDownload(std::string url, Expectation expected);

  // Moves the download on, and answers `isDone`.
  bool Poll();

  bool isDone() const { return isDone_; }
  bool isError() const { return isError_; }
  float progress() const { return progress_; }
  Handle<AssetBundle> bundle() const { return bundle_; }

 private:
  bool TakeFromCache();
  void TakeFromRequest();
  bool Open(std::string bytes);

  bool usesCache() const { return expected || WebRequest::IsNetworkAddress(url); }
  const std::string& cacheName() const { return expected ? expected->name : url; }
  Hash128 version() const { return expected ? expected->hash : Hash128{}; }

  std::string url;
  std::optional<Expectation> expected;
  std::optional<WebRequest> request;
  Handle<AssetBundle> bundle_;
  float progress_ = 0;
  bool isDone_ = false;
  bool isError_ = false;
};

}  // namespace rivetta
