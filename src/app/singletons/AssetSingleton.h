// The base of a configuration asset that is loaded on first use, under the full name of its type.
#pragma once

#include <utility>

#include "app/singletons/PerRun.h"
#include "app/singletons/TypeName.h"
#include "engine/assets/Resources.h"

namespace rivetta {

class AssetInit {
 public:
  virtual ~AssetInit() = default;

  // Runs once, after the load. It may itself ask for `instance()`.
  virtual void UpdateData() {}
};

template <class T>
class AssetSingleton : public AssetInit {
 public:
  // Null when the asset is missing or bad; a failed load is not tried again.
  static T* instance() {
    if (!std::exchange(*didTryToLoadSingleton, true)) {
      *instance_ = resources::Load<T>(FullTypeName(typeid(T)));
      if (AssetInit* asset = *instance_) asset->UpdateData();
    }
    return *instance_;
  }

 protected:
  AssetSingleton() = default;

 private:
  static inline PerRun<bool> didTryToLoadSingleton;
  static inline PerRun<T*> instance_;
};

}  // namespace rivetta
