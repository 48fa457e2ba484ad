// Everything that is loaded: the scenes with their objects, and the frame that moves them.
//
// There is one world at a time. Destroying it destroys every object, newest scene first.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

// Root objects that are loaded and unloaded together.
class Scene final : public Tracked {
 public:
  // Fills a scene. Nothing in it wakes before the builder returns.
  using Builder = std::function<void(Scene&)>;

  const std::string& name() const { return node->name; }

  GameObject& AddRoot(std::string rootName) { return node->AddChild(std::move(rootName)); }
  GameObject& AddRoot(std::string rootName, const GameObject::Builder& build) {
    return node->AddChild(std::move(rootName), build);
  }
  auto roots() const { return node->children(); }

 private:
  friend class World;

  std::unique_ptr<GameObject> node;
};

// Single unloads the other scenes; Additive keeps them.
enum class LoadMode { Single, Additive };

// A load that takes a few frames. Its progress stops at 0.9 for as long as activation is not allowed.
struct SceneLoad {
  static constexpr float heldProgress = 0.9f;

  bool allowSceneActivation = true;
  float progress = 0;
  bool isDone = false;
  Handle<Scene> scene;  // once done
};

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& current();
  static bool exists();

  // Scenes

  void RegisterScene(std::string name, Scene::Builder build);
  bool CanLoadScene(std::string_view name) const { return builders.contains(name); }

  // Builds a scene now; those it replaces are deactivated first, and destroyed at the end of the frame.
  // An unknown name is logged and gives null, here and in LoadSceneAsync.
  Scene* LoadScene(std::string_view name, LoadMode mode);
  Scene& LoadScene(std::string name, LoadMode mode, const Scene::Builder& build);

  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name, LoadMode mode);
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name, LoadMode mode, Scene::Builder build);

  void UnloadScene(Scene& scene);
  Scene* FindScene(std::string_view name) const;

  // The scene that no load replaces.
  Scene& persistentScene() { return *scenes.front(); }
  // Where new roots go: the last scene loaded alone, or else the persistent one.
  Scene& activeScene() { return activeScene_ ? *activeScene_ : persistentScene(); }

  // Makes an object a root of the persistent scene.
  void KeepAcrossScenes(GameObject& object);

  // Objects

  // Visits every object in hierarchy order, scene by scene.
  template <class Visitor>
  void Visit(Search search, Visitor&& visit) const {
    for (std::size_t i = 0; i < scenes.size(); ++i) {
      for (int root = 0; root < scenes[i]->node->childCount(); ++root) {
        scenes[i]->node->Child(root).Visit(search, visit);
      }
    }
  }

  GameObject* FindObject(std::string_view name, Search search = Search::ActiveOnly) const;

  template <class T>
  T* FindComponent(Search search = Search::ActiveOnly) const {
    for (const auto& scene : scenes) {
      if (T* found = scene->node->template GetComponentInChildren<T>(search)) return found;
    }
    return nullptr;
  }

  // The frame: BeginFrame, input, Update, drawing, EndFrame.

  // Moves the clock and the scene loads on.
  void BeginFrame(float seconds);
  // Start, update, engine-run routines, animation, late update and destruction.
  void Update();
  // Routines that wait for the end of the frame.
  void EndFrame();

  // A whole frame without input or drawing.
  void Step(float seconds = frame::nominalSeconds);

  // The application's state. Components hear of changes only; it starts focused and not paused.

  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void NotifyQuit();
  // Whether a component keeps the game open when the player closes the window.
  bool IsCloseHeld();

  // How many objects were destroyed since the last call, their descendants included.
  size_t TakeDestroyedObjects() { return std::exchange(destroyedObjects, 0); }

 private:
  friend class GameObject;
  friend void Destroy(GameObject*);
  friend void Destroy(Component*);

  struct PendingLoad {
    std::string name;
    LoadMode mode;
    Scene::Builder build;
    std::shared_ptr<SceneLoad> status;
  };

  Scene& AddScene(std::string name);
  const Scene::Builder* FindBuilder(std::string_view name) const;
  void AdvanceLoads();
  GameObject& activeSceneNode() { return *activeScene().node; }

  template <class Phase>
  void ForEachComponent(Phase&& run);
  void Broadcast(const std::function<void(Component&)>& notify);

  void DestroyDoomed();
  void DestroyNow(GameObject& object);
  static void DestroyNow(Component& component);

  size_t destroyedObjects = 0;

  std::map<std::string, Scene::Builder, std::less<>> builders;
  std::vector<std::unique_ptr<Scene>> scenes;
  Handle<Scene> activeScene_;
  std::vector<PendingLoad> pendingLoads;

  // The components of active objects in hierarchy order, gathered again after any change.
  std::vector<Component*> activeComponents;
  bool hasHierarchyChanged = true;

  std::vector<Handle<GameObject>> doomedObjects;
  std::vector<Handle<Component>> doomedComponents;

  bool isPaused = false;
  bool isFocused = true;
  bool hasQuit = false;
};

}  // namespace rivetta
