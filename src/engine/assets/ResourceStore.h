// Finds the data behind Resources.h and owns what has been loaded. One exists while the application runs.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/core/Current.h"
#include "engine/data/Json.h"

namespace rivetta {

// How a test or a tool departs from the shipped configuration. All data is JSON text.
class ResourceOverrides {
 public:
  // Merges into the asset, member by member at every depth.
  void Overlay(const std::string& name, std::string_view json);
  // Also adds an asset that does not ship.
  void Replace(const std::string& name, std::string_view json);
  void Remove(const std::string& name);

 private:
  friend class ResourceStore;

  struct Override {
    bool hidesFile = false;
    Json data;
  };

  std::map<std::string, Override, std::less<>> byName;
};

class ResourceStore : public Current<ResourceStore> {
 public:
  explicit ResourceStore(ResourceOverrides overrides = {}) : overrides(std::move(overrides)) {}

  // Relative to the assets folder.
  static std::string FileName(std::string_view name);

  bool Exists(std::string_view name) const;
  // Throws `DataError` when the asset is missing or is not JSON.
  Json ReadJson(std::string_view name) const;
  // Where the asset is kept once it has been read as that type; empty until then.
  std::shared_ptr<void>& Slot(std::string_view name, std::type_index type);

  // A change has no effect on what is already loaded.
  ResourceOverrides overrides;

 private:
  const ResourceOverrides::Override& OverrideOf(std::string_view name) const;
  bool HasFile(std::string_view name) const;

  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> loaded;
};

}  // namespace rivetta
