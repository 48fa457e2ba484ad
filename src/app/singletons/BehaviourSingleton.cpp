/*
 * Finds or makes the one component of a type, and refuses once the run is ending. The template in
 * the header passes the type as a Kind of function pointers, so the search is written only once.
 * Get checks for the end, then takes the lock and calls FindOrCreate, which turns to Create when
 * the search finds nothing.
 */
#include "app/singletons/BehaviourSingleton.h"

#include <vector>

#include "app/Application.h"
#include "app/singletons/TypeName.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

namespace rivetta {

namespace {

Component* Refuse(const std::type_info& type) {
  log::Warning(
      "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
      FullTypeName(type));
  return nullptr;
}

}  // namespace

bool ComponentSingletonSlot::wasDestroyedForGood() const {
  // The destructor of BehaviourSingleton sets the flag. Developer mode disregards it, so there a
  // destroyed component is made anew.
  return applicationIsQuitting_ && !Platform::current().isDeveloperMode();
}

bool ComponentSingletonSlot::applicationIsQuitting() const {
  return Application::current().isShuttingDown() || wasDestroyedForGood();
}

Component* ComponentSingletonSlot::Get(const Kind& kind) {
  // Without a world there is nothing to search, and the null comes without a warning.
  if (!World::exists()) return nullptr;
  if (wasDestroyedForGood()) return Refuse(kind.type);
  const std::scoped_lock held{lock};
  if (!instance) {
    // One that is still alive serves while the application shuts down, but none is made then.
    if (Application::current().isShuttingDown()) return Refuse(kind.type);
    FindOrCreate(kind);
  }
  return instance.get();
}

void ComponentSingletonSlot::FindOrCreate(const Kind& kind) {
  std::vector<Component*> found;
  // A component on an inactive object is not found, and a new one is then made as if there were
  // none.
  World::current().Visit(Search::ActiveOnly, [&](const GameObject& object) {
    if (Component* component = kind.find(object)) found.push_back(component);
  });
  if (found.empty()) return Create(kind);

  // With several, the first one visited serves and the others stay where they are.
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
  // The component is published before it wakes, since waking may ask for it. It is named only after `Init`.
  GameObject& object = World::current().persistentScene().AddRoot(
      "", [&](GameObject& created) { instance = kind.add(created); });
  // The cast holds because hasInit is true only for types derived from ComponentInit.
  if (kind.hasInit) static_cast<ComponentInit&>(*instance).Init();
  object.name = FullTypeName(kind.type);
}

}  // namespace rivetta
