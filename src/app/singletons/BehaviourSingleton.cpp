#include "app/singletons/BehaviourSingleton.h"

#include <vector>

#include "app/Application.h"
#include "app/singletons/TypeName.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

namespace rivetta {

bool ComponentSingletonSlot::applicationIsQuitting() const {
  return Application::current().isShuttingDown() || (wasDestroyed && !Platform::current().isDeveloperMode());
}

void ComponentSingletonSlot::FindOrCreate(const Kind& kind) {
  if (!World::exists()) return;
  if (applicationIsQuitting()) {
    log::Warning(
        "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning "
        "null.",
        FullTypeName(kind.type));
    return;
  }

  std::vector<Component*> found;
  World::current().Visit(Search::ActiveOnly, [&](const GameObject& object) {
    if (Component* component = kind.find(object)) found.push_back(component);
  });
  if (found.empty()) return Create(kind);

  instance = found.front();
  if (found.size() > 1) {
    log::Error(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
        "Reopenning the scene might fix it.");
  } else if (kind.hasInit) {
    log::Info("[Singleton] Using instance already created: {}", instance->gameObject().name);
  }
}

void ComponentSingletonSlot::Create(const Kind& kind) {
  // The component is published before it wakes, since waking may ask for it.
  World::current().persistentScene().AddRoot(FullTypeName(kind.type),
                                             [&](GameObject& object) { instance = kind.add(object); });
  if (kind.hasInit) static_cast<ComponentInit&>(*instance).Init();
}

}  // namespace rivetta
