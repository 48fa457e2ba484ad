/*
 * Owns the loaded scenes and drives their components through the frame. BeginFrame moves the clock
 * and the pending loads on, Update runs its phases over a shared list of active components and
 * then destroys what was doomed, and EndFrame steps the routines left for last. Destroy and
 * UnloadScene only queue their objects, so the pointers gathered for a phase hold until it is
 * over. Other code reaches the one world through current().
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/core/Log.h"

namespace rivetta {
namespace {

constexpr float loadProgressPerFrame = 0.3f;

World* currentWorld = nullptr;

// Takes an element out before destroying it, so that its destructor finds the list in order.
template <class T>
void EraseOwned(std::vector<std::unique_ptr<T>>& owned, const T& element) {
  const auto place = std::ranges::find(owned, &element, &std::unique_ptr<T>::get);
  const std::unique_ptr<T> doomed = std::move(*place);
  owned.erase(place);
}

}  // namespace

World::World() {
  assert(!currentWorld);
  currentWorld = this;
  frame::Reset();
  // Has to be the first scene, since persistentScene() is the front of the list. Build without a
  // builder just ends the node's dormancy.
  AddScene("Persistent").node->Build(nullptr);
}

World::~World() {
  pendingLoads.clear();
  // Everything goes quiet first, while whatever it may call is still there.
  for (std::size_t i = scenes.size(); i-- > 1;) UnloadScene(*scenes[i]);
  DestroyDoomed();
  // UnloadScene refuses the persistent scene, so it is destroyed directly.
  DestroyNow(*persistentScene().node);
  currentWorld = nullptr;
}

World& World::current() {
  assert(currentWorld);
  return *currentWorld;
}

bool World::exists() { return currentWorld != nullptr; }

void World::RegisterScene(std::string name, Scene::Builder build) {
  builders.insert_or_assign(std::move(name), std::move(build));
}

const Scene::Builder* World::FindBuilder(std::string_view name) const {
  if (const auto found = builders.find(name); found != builders.end()) return &found->second;
  log::Error("There is no scene named {}", name);
  return nullptr;
}

Scene& World::AddScene(std::string name) {
  Scene& scene = *scenes.emplace_back(std::make_unique<Scene>());
  scene.node.reset(new GameObject(std::move(name)));
  scene.node->isDormant = true;
  return scene;
}

Scene* World::LoadScene(std::string_view name, LoadMode mode) {
  const Scene::Builder* build = FindBuilder(name);
  return build ? &LoadScene(std::string(name), mode, *build) : nullptr;
}

Scene& World::LoadScene(std::string name, LoadMode mode, const Scene::Builder& build) {
  if (mode == LoadMode::Single) {
    for (std::size_t i = scenes.size(); i-- > 1;) UnloadScene(*scenes[i]);
  }
  Scene& scene = AddScene(std::move(name));
  // Set before the build, so that objects the builder instantiates without a parent become roots
  // of the new scene.
  if (mode == LoadMode::Single) activeScene_ = scene;
  scene.node->Build([&](GameObject&) { build(scene); });
  return scene;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string_view name, LoadMode mode) {
  const Scene::Builder* build = FindBuilder(name);
  return build ? LoadSceneAsync(std::string(name), mode, *build) : nullptr;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string name, LoadMode mode, Scene::Builder build) {
  pendingLoads.push_back({std::move(name), mode, std::move(build), std::make_shared<SceneLoad>()});
  // Caller and queue share the status: the caller can hold activation back through it, or drop it
  // without stopping the load.
  return pendingLoads.back().status;
}

void World::AdvanceLoads() {
  // Taking the list out lets a scene builder queue further loads while this one is walked; those
  // make their first progress next frame.
  for (PendingLoad& load : std::exchange(pendingLoads, {})) {
    SceneLoad& status = *load.status;
    if (status.progress >= SceneLoad::heldProgress && status.allowSceneActivation) {
      status.scene = LoadScene(std::move(load.name), load.mode, load.build);
      status.progress = 1;
      status.isDone = true;
    } else {
      // Progress goes 0.3, 0.6, 0.9, so the scene is built in the fourth frame at the earliest.
      status.progress = std::min(status.progress + loadProgressPerFrame, SceneLoad::heldProgress);
      pendingLoads.push_back(std::move(load));
    }
  }
}

void World::UnloadScene(Scene& scene) {
  if (&scene == &persistentScene()) return;
  if (&scene == activeScene_) activeScene_ = nullptr;
  // Goes quiet at once, although the objects stay in memory until DestroyDoomed.
  scene.node->SetActive(false);
  Destroy(*scene.node);
}

Scene* World::FindScene(std::string_view name) const {
  for (const auto& scene : scenes) {
    // An unloaded scene waits for destruction with its node switched off, and must not hide a new
    // one of the same name.
    if (scene->name() == name && scene->node->activeSelf()) return scene.get();
  }
  return nullptr;
}

void World::KeepAcrossScenes(GameObject& object) {
  object.MoveUnder(*persistentScene().node);
  // MoveUnder does not update activity, and the old parent may have been inactive.
  object.RefreshActivity();
}

GameObject* World::FindObject(std::string_view name, Search search) const {
  for (const auto& scene : scenes) {
    if (GameObject* found = scene->node->FindDescendant(name, search)) return found;
  }
  return nullptr;
}

void World::BeginFrame(float seconds) {
  frame::Advance(seconds);
  AdvanceLoads();
}

// The list stays as it is during a phase; what becomes active meanwhile joins the next one.
template <class Phase>
void World::ForEachComponent(Phase&& run) {
  if (std::exchange(hasHierarchyChanged, false)) {
    activeComponents.clear();
    Visit(Search::ActiveOnly, [this](const GameObject& object) {
      for (const auto& component : object.components()) activeComponents.push_back(component.get());
    });
  }
  for (Component* component : activeComponents) run(*component);
}

void World::Update() {
  const auto onLive = [](void (Component::*phase)()) {
    return [phase](Component& component) {
      // A component that joined the list after the first pass below still starts before its first
      // phase.
      if (!component.hasStarted) component.EnsureStarted();
      // It may have been switched off since the list was gathered.
      if (component.isLive()) (component.*phase)();
    };
  };
  // A pass of its own, so that everything on the list is started before the first Update.
  ForEachComponent([](Component& component) { component.EnsureStarted(); });
  ForEachComponent(onLive(&Component::Update));
  ForEachComponent([](Component& component) { component.StepRoutines(); });
  ForEachComponent(onLive(&Component::Animate));
  ForEachComponent(onLive(&Component::LateUpdate));
  DestroyDoomed();
}

void World::EndFrame() {
  ForEachComponent([](Component& component) {
    if (!component.routines.empty()) component.StepEndOfFrameRoutines();
  });
}

void World::Step(float seconds) {
  BeginFrame(seconds);
  Update();
  EndFrame();
}

// Notices can arrive in the middle of a phase, so they gather a list of their own.
void World::Broadcast(const std::function<void(Component&)>& notify) {
  std::vector<Component*> listeners;
  Visit(Search::ActiveOnly, [&](const GameObject& object) { object.CollectComponents(listeners); });
  for (Component* listener : listeners) {
    // An earlier listener may have switched this one off.
    if (listener->isLive()) notify(*listener);
  }
}

void World::SetPaused(bool paused) {
  if (std::exchange(isPaused, paused) == paused) return;
  Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::SetFocused(bool focused) {
  if (std::exchange(isFocused, focused) == focused) return;
  Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
  if (!std::exchange(hasQuit, true)) Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

bool World::IsCloseHeld() {
  std::vector<Component*> asked;
  Visit(Search::IncludeInactive, [&](const GameObject& object) { object.CollectComponents(asked); });
  return std::ranges::any_of(asked, [](Component* component) {
    // Components on inactive objects are asked too, provided they have woken and are not retired.
    // The first that holds ends the search.
    return component->hasWoken && !component->isRetired && component->HoldsClose();
  });
}

// Destroying one thing can doom more.
void World::DestroyDoomed() {
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    for (Component* component : std::exchange(doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (GameObject* object : std::exchange(doomedObjects, {})) {
      // Null if it already went with a doomed ancestor, or was queued twice.
      if (object) DestroyNow(*object);
    }
    hasHierarchyChanged = true;
  }
}

void World::DestroyNow(GameObject& object) {
  // Dormancy keeps the object inactive whatever a callback sets, and RefreshActivity tells the
  // components while all of them still exist.
  object.isDormant = true;
  object.RefreshActivity();
  for (Component* component : object.GetComponentsInChildren<Component>()) component->Retire();

  // No destructor may reach a half-destroyed neighbour through a handle.
  object.Visit(Search::IncludeInactive, [this](GameObject& part) {
    ++destroyedObjects;
    part.ExpireHandles();
    for (const auto& component : part.components_) component->ExpireHandles();
  });
  if (object.parent_) {
    EraseOwned(object.parent_->children_, object);
  } else {
    // Without a parent it is the node of a scene, and erasing the Scene deletes the node with it.
    EraseOwned(scenes, **std::ranges::find(scenes, &object, [](auto& scene) { return scene->node.get(); }));
  }
}

void World::DestroyNow(Component& component) {
  // Comes first, while handles to the component still lead to it.
  component.Retire();
  component.ExpireHandles();
  EraseOwned(component.gameObject().components_, component);
}

}  // namespace rivetta
