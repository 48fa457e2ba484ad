// An engine with a flat camera and a canvas, but no window and no game: for testing widgets.
// Its points are the canvas's, so (0, 0) is the middle of the screen.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/scene/World.h"

namespace rivetta {

class UiStage {
 public:
  UiStage();

  Engine engine;
  Input& input = engine.input;
  GameObject& canvas;

  // A rectangle that catches pointers.
  static GameObject& AddArea(GameObject& parent, std::string name, Vec2 center, Vec2 size);

  void Step(int frames = 1);

  // Each takes a frame.
  void Press(Vec2 point, int pointerId = Input::mouseId);
  void Move(Vec2 point, int pointerId = Input::mouseId);
  void Release(Vec2 point, int pointerId = Input::mouseId);
  void TurnWheel(Vec2 point, float notches);

  void Tap(Vec2 point);
};

}  // namespace rivetta
