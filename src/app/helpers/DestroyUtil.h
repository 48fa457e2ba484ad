// Keeps objects alive across scene loads, and remembers which.
#pragma once

#include <vector>

#include "app/helpers/ObjectRef.h"
#include "app/singletons/PerRun.h"
#include "engine/scene/World.h"

namespace rivetta::DestroyUtil {

inline PerRun<std::vector<Handle<GameObject>>> allObjects;

inline void KeepAcrossScenes(ObjectRef object) {
  if (!object) return;
  World::current().KeepAcrossScenes(*object.get());
  allObjects->emplace_back(object.get());
}

}  // namespace rivetta::DestroyUtil
