// Configuration assets by name: "Name" is assets/config/Name.json, read over the defaults of a record. An
// asset is read once, and the same object serves everyone until the application shuts down.
#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/ResourceStore.h"
#include "engine/core/Log.h"
#include "engine/data/Records.h"

namespace rivetta::resources {

inline bool Exists(std::string_view name) { return ResourceStore::current().Exists(name); }

// Throws `DataError` when the asset is missing or bad.
template <class T>
T& Require(std::string_view name) {
  std::shared_ptr<void>& loaded = ResourceStore::current().Slot(name, typeid(T));
  if (!loaded) {
    auto asset = std::make_shared<T>();
    ReadRecord(ResourceStore::current().ReadJson(name), *asset, ResourceStore::FileName(name));
    loaded = std::move(asset);
  }
  return *static_cast<T*>(loaded.get());
}

// Null when the asset is missing, or bad, which is logged. `Load<Json>` gives the data as it stands.
template <class T>
T* Load(std::string_view name) {
  try {
    return Exists(name) ? &Require<T>(name) : nullptr;
  } catch (const DataError& error) {
    log::Error("{}", error.what());
    return nullptr;
  }
}

}  // namespace rivetta::resources
