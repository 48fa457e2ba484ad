// A screen stack whose layers have no layout, for testing what screens and dialogs do rather than how they
// look.
#pragma once

#include <string>

#include "app/navigation/NavigationManager.h"
#include "support/HeadlessGame.h"

namespace rivetta {

struct BareStack {
  explicit BareStack(HeadlessGame& game)
      : root(game.AddRoot("Stack")), nav(root.AddComponent<NavigationManager>()) {}

  // Registered and hidden.
  GameObject& AddLayer(std::string name) {
    GameObject& layer = root.AddChild(std::move(name));
    layer.SetActive(false);
    nav.objectsList.push_back({layer});
    return layer;
  }

  template <class T>
  T& Add() {
    return AddLayer("Dialog").AddComponent<T>();
  }

  // The names of the visible layers, run together.
  std::string visible() const {
    std::string names;
    for (const GameObject& layer : root.children()) names += layer.activeSelf() ? layer.name : "";
    return names;
  }

  GameObject& root;
  NavigationManager& nav;
};

}  // namespace rivetta
