// The steps of a bundle loader's request. Each must outlive the routine that its `Download` gives.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/data/Records.h"
#include "services/bundles/BundleManifest.h"
#include "services/bundles/files/AssetBundle.h"

namespace rivetta {

struct RequestBase {
  virtual ~RequestBase() = default;

  float progress = 0;
  bool isError = false;

  virtual Routine Download() { co_return; }
};

// One bundle file, from the first address that has a good copy.
struct DownloadAssetBundleRequest : RequestBase {
  DownloadAssetBundleRequest(std::vector<std::string> uris, BundleManifest::BundleId id)
      : baseUris(std::move(uris)), bundleId(std::move(id)) {}

  std::vector<std::string> baseUris;
  BundleManifest::BundleId bundleId;
  Handle<AssetBundle> assetBundle;

  bool IsCached() const;
  Routine Download() override;
};

// One JSON file. Its last good text is kept for a year, for when the address cannot be reached.
struct DownloadJsonRequest : RequestBase {
  explicit DownloadJsonRequest(std::string address) : uri(std::move(address)) {}

  std::string uri;
  bool isFromCache = false;

  Routine Download() override;

 private:
  // Throws `DataError`.
  virtual void Read(const Json& json) = 0;
};

template <class T>
struct DownloadJsonObjectRequest : DownloadJsonRequest {
  using DownloadJsonRequest::DownloadJsonRequest;

  std::optional<T> data;

 private:
  void Read(const Json& json) override {
    T record{};
    ReadRecord(json, record, uri, UnknownFields::Ignore);
    data = std::move(record);
  }
};

}  // namespace rivetta
