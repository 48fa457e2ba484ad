// The base of a configuration asset that is loaded on first use, under the full name of its type.
#pragma once

#include "app/singletons/PerRun.h"
#include "app/singletons/TypeName.h"
#include "engine/assets/Resources.h"

namespace rivetta {

// The non-generic base of configuration assets. No asset derives from it.
class AssetInit {};

template <class T>
class AssetSingleton {
 public:
  virtual ~AssetSingleton() {
    // Once the loaded asset is gone, it is not loaded again. Copies and stray assets do not count.
    T** loaded = instance_.peek();
    if (!loaded || *loaded != this) return;
    *applicationIsQuitting = true;
    *loaded = nullptr;
  }

  // Null when the asset is missing or bad; a failed load is not tried again.
  static T* instance() {
    if (!*didTryToLoadSingleton_ && !*instance_) {
      if (*applicationIsQuitting) return nullptr;
      *didTryToLoadSingleton_ = true;
      *instance_ = resources::Load<T>(FullTypeName(typeid(T)));
      if (AssetSingleton* asset = *instance_) asset->UpdateData();
    }
    return *instance_;
  }

  // Runs once, after the load. It may itself ask for `instance()`.
  virtual void UpdateData() {}

 protected:
  AssetSingleton() = default;
  AssetSingleton(const AssetSingleton&) = default;
  AssetSingleton& operator=(const AssetSingleton&) = default;

 private:
  static inline PerRun<bool> applicationIsQuitting;
  static inline PerRun<bool> didTryToLoadSingleton_;
  static inline PerRun<T*> instance_;
};

}  // namespace rivetta
