/*
 * Builds the frame of an interface scene and hangs its layers on it. The constructor makes the
 * canvas first, since the sound service is created on it, and then the navigation manager, whose
 * objectsList takes the camera and the sound service as entries that are not screens. Add parents
 * a layer to the canvas and enters it in the same list; its drawing order is worked out from the
 * navigation history whenever its sorting is applied.
 */
#include "scenes/ScreenSet.h"

#include <algorithm>
#include <utility>

#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "app/theme/Layers.h"
#include "app/theme/Style.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace rivetta {
namespace {

constexpr float cameraDistance = 100;
// Over every 3-D camera.
constexpr float cameraDepth = 10;

// Sorts a layer by its highest place on the stack. One that is shown without being pushed goes over them all.
class StackSorting : public RenderGroup {
 public:
  explicit StackSorting(NavigationManager& navigation) : navigation(navigation) {}

  void Apply(GroupState& state) const override {
    const auto& history = navigation->history();
    const auto entry = std::find_if(history.rbegin(), history.rend(),
                                    [this](const auto& layer) { return layer.layerObject == &gameObject(); });
    // Counted from 1 at the bottom. With three entries in the history the top one gets 3, the
    // bottom one 1, and a layer that is not among them gets 4.
    const auto place = entry == history.rend() ? std::ssize(history) + 1 : history.rend() - entry;
    state.sorting = {theme::screenSortingLayer, static_cast<int>(place)};
  }

 private:
  Handle<NavigationManager> navigation;
};

GameObject& AddCanvas(Scene& scene) {
  GameObject& canvas = scene.AddRoot("Canvas");
  canvas.rect().SetSize(screen::size);
  return canvas;
}

GameObject& AddCamera(Scene& scene) {
  GameObject& object = scene.AddRoot("UICamera");
  object.SetPosition(axis::back * cameraDistance);
  Camera& camera = object.AddComponent<Camera>();
  camera.depth = cameraDepth;
  camera.cullingMask = theme::flatLayersMask;
  camera.backgroundColor = theme::palette::deepTeal;
  return object;
}

}  // namespace

ScreenSet::ScreenSet(Scene& scene)
    : canvas(AddCanvas(scene)),
      navigation(scene.AddRoot("NavigationManager").AddComponent<NavigationManager>()) {
  navigation.objectsList.push_back({.layerObject = AddCamera(scene), .isScreen = false});
  navigation.objectsList.push_back(
      {.layerObject = NXSoundSystem::Create(canvas).gameObject(), .isScreen = false});
}

GameObject& ScreenSet::Add(std::string name, const GameObject::Builder& layOut) {
  // The builder holds layOut by reference, so it has to run before Add returns. layOut finds the
  // rect already stretched and the sorting in place.
  GameObject& layer = canvas.AddChild(std::move(name), [&](GameObject& object) {
    object.rect().Stretch();
    object.AddComponent<StackSorting>(navigation);
    layOut(object);
    object.SetActive(false);
  });
  navigation.objectsList.push_back({.layerObject = layer});
  return layer;
}

}  // namespace rivetta
