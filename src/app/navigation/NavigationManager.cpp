#include "app/navigation/NavigationManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/bus/NXNotificationCenter.h"
#include "app/helpers/NXUtil.h"
#include "app/navigation/UILayer.h"
#include "app/singletons/PerRun.h"
#include "app/startup/TermsGate.h"
#include "app/theme/Motion.h"
#include "engine/core/Frame.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace rivetta {
namespace {

PerRun<Handle<NavigationManager>> cached;

// The shortest time that a layer holds presses back after it is shown: longer than the gap between the taps
// of a player who taps again because nothing seemed to happen, shorter than a look at what has opened.
constexpr float settleSeconds = 0.4f;

// Holds back the presses on its layer from the moment that it is shown until it has settled: until what
// arrived with it has arrived, and for `settleSeconds` at the least. What arrives later, once the layer is
// open, holds nothing back.
class OpeningGuard : public Component, public IPressFilter {
 public:
  bool TakesPresses() const override { return hasSettled; }

 protected:
  void OnEnable() override {
    shownAt = frame::UnscaledTime();
    hasSettled = hasLooked = false;
    arrivals.clear();
  }

  // Once the frame's animations have posed. The arrivals are looked for in the first frame, when every part
  // of the layer has been shown.
  void LateUpdate() override {
    if (hasSettled) return;
    if (!std::exchange(hasLooked, true)) {
      for (theme::Entrance* arrival :
           gameObject().GetComponentsInChildren<theme::Entrance>(Search::ActiveOnly))
        if (arrival->isPlaying()) arrivals.emplace_back(arrival);
    }
    std::erase_if(arrivals, [](const Handle<theme::Entrance>& arrival) {
      return !arrival || !arrival->isLive() || !arrival->isPlaying();
    });
    hasSettled = arrivals.empty() && frame::UnscaledTime() - shownAt >= settleSeconds;
  }

 private:
  float shownAt = 0;
  bool hasLooked = false;
  bool hasSettled = false;
  std::vector<Handle<theme::Entrance>> arrivals;
};

void Guard(GameObject* layer) {
  if (layer) layer->GetOrAddComponent<OpeningGuard>();
}

}  // namespace

void NavigationManager::HistoryObject::SetActive(bool active) const {
  NXUtil::SetActive(layerObject, active);
}

NavigationManager* NavigationManager::instance() {
  // The stack of a scene that is being replaced lingers, inactive, while the next scene wakes.
  if (!*cached || !(*cached)->gameObject().activeInHierarchy()) {
    *cached = World::exists() ? World::current().FindComponent<NavigationManager>() : nullptr;
  }
  return *cached;
}

const NavigationManager::ObjectDefinition* NavigationManager::GetObjectByName(std::string_view name) const {
  const auto found = std::ranges::find_if(objectsList, [name](const ObjectDefinition& definition) {
    return definition.layerObject && definition.layerObject->name == name;
  });
  return found == objectsList.end() ? nullptr : &*found;
}

Camera* NavigationManager::GetCamera() const { return GetObject<Camera>(); }

bool NavigationManager::IsCurrentScreen(ObjectRef object) const {
  return !history_.empty() && history_.back().layerObject == object.get();
}

void NavigationManager::Push(ObjectRef object, bool isModal) {
  if (!object) return;
  Guard(object.get());
  if (!isModal && !history_.empty()) history_.back().Hide();
  history_.push_back({object.get()});
  history_.back().Show();
}

void NavigationManager::Pop(bool activateNextScreen) {
  if (history_.empty()) return;
  const HistoryObject removed = history_.back();
  history_.pop_back();
  if (removed.layerObject) {
    auto* listener = removed.layerObject->GetComponent<IRemoveFromHistoryEventListener>();
    if (listener) listener->OnRemovedFromNavigationHistory();
  }
  removed.Hide();
  if (!history_.empty()) history_.back().SetActive(activateNextScreen);
}

void NavigationManager::PopMultiple(int count) {
  for (int left = std::min(count, static_cast<int>(history_.size())); left > 0; --left) Pop(left == 1);
}

void NavigationManager::TryToGoBack() {
  if (history_.empty() || !history_.back().layerObject) return;
  if (auto* layer = history_.back().layerObject->GetComponent<UILayer>()) layer->OnGoBack(*this);
}

void NavigationManager::LoadStartLayer() {
  if (const ObjectDefinition* start = GetObjectByName(layerToLoadAtStart)) Push(start->layerObject);
}

void NavigationManager::Awake() {
  for (const auto& [layerObject, isScreen] : objectsList) {
    if (isScreen && NXUtil::isPartOfHierarchy(layerObject)) NXUtil::Hide(layerObject);
    // Also those that show themselves without the stack.
    Guard(layerObject);
  }
  if (startInApp) Call(createInAppBackend);
  if (showTermsOfServiceOnStart && !TermsGate::isAccepted()) {
    TermsGate::Ask(*this, [this] { LoadStartLayer(); });
  } else {
    LoadStartLayer();
  }
  NXNotificationCenter::instance();
}

void NavigationManager::Update() {
  if (Input::current().WasKeyPressed(Key::Escape)) TryToGoBack();
}

}  // namespace rivetta
