// The transparent area over a room, which tells the decorating screen of a press on nothing in particular.
#pragma once

#include <utility>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace rivetta {

class ISceneClickListener {
 public:
  virtual ~ISceneClickListener() = default;

  virtual void ButtonCallback_OnSceneClick() = 0;
};

// Marks the object that holds the button.
class ItemSelectionPanel : public Component {};

class ItemSelectionButton : public Component, public IPointerDownHandler, public IPointerClickHandler {
 public:
  void Init(Handle<ISceneClickListener> screen) { roomScreen = std::move(screen); }

  void OnPointerDown(const PointerEvent&) override {
    if (roomScreen) roomScreen->ButtonCallback_OnSceneClick();
  }
  // Taken, so that it does not reach a button further up.
  void OnPointerClick(const PointerEvent&) override {}

 private:
  Handle<ISceneClickListener> roomScreen;
};

}  // namespace rivetta
