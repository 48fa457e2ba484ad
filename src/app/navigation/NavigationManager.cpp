/*
 * Keeps the stack of layers and switches their objects to match it. `Awake` hides the registered
 * screens and pushes the start layer, at once or after the terms; from then on `Push` and `Pop`
 * change the stack, and `Update` passes the back key to the top layer, which decides for itself
 * whether to pop.
 */
#include "app/navigation/NavigationManager.h"

#include <algorithm>

#include "app/bus/NXNotificationCenter.h"
#include "app/helpers/NXUtil.h"
#include "app/navigation/UILayer.h"
#include "app/singletons/PerRun.h"
#include "app/startup/TermsGate.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace rivetta {
namespace {

PerRun<Handle<NavigationManager>> cached;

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
    // The handle is tested first, since an entry may hold no object.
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
  if (!isModal && !history_.empty()) history_.back().Hide();
  // The entry is on the stack before the object is shown, so code that runs as it wakes already
  // finds itself to be the current screen.
  history_.push_back({object.get()});
  history_.back().Show();
}

void NavigationManager::Pop(bool activateNextScreen) {
  if (history_.empty()) return;
  // A copy, because the entry leaves the stack before the listener and the hiding run. Both
  // therefore see the stack without it.
  const HistoryObject removed = history_.back();
  history_.pop_back();
  if (removed.layerObject) {
    auto* listener = removed.layerObject->GetComponent<IRemoveFromHistoryEventListener>();
    if (listener) listener->OnRemovedFromNavigationHistory();
  }
  removed.Hide();
  // With false this also hides a layer that had stayed visible beneath a modal one.
  if (!history_.empty()) history_.back().SetActive(activateNextScreen);
}

void NavigationManager::PopMultiple(int count) {
  // Only the last pop shows what it uncovers. With A, B and C stacked, a count of 2 removes C,
  // keeps B hidden, removes B and shows A. A count above the size empties the stack, and one of
  // zero or less does nothing.
  for (int left = std::min(count, static_cast<int>(history_.size())); left > 0; --left) Pop(left == 1);
}

void NavigationManager::TryToGoBack() {
  if (history_.empty() || !history_.back().layerObject) return;
  if (auto* layer = history_.back().layerObject->GetComponent<UILayer>()) layer->OnGoBack(*this);
}

void NavigationManager::LoadStartLayer() {
  if (const ObjectDefinition* start = GetObjectByName(layerToLoadAtStart)) Push(start->layerObject);
}

// The hiding has to come first, or it would hide the start layer again after its push.
void NavigationManager::Awake() {
  for (const auto& [layerObject, isScreen] : objectsList) {
    if (isScreen && NXUtil::isPartOfHierarchy(layerObject)) NXUtil::Hide(layerObject);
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
