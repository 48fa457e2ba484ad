/*
 * Feeds pointer input to an engine and runs it frame by frame. Each pointer call turns its canvas
 * point into a screen point, hands it to the engine's input and steps once; Tap is a press and a
 * release, and so takes two frames.
 */
#include "support/UiStage.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace rivetta {
namespace {

// Moves the origin from the middle to a corner: on a screen of 200 by 100, (0, 0) becomes (100,
// 50).
Vec2 OnScreen(Vec2 point) { return point + screen::size / 2.0f; }

}  // namespace

UiStage::UiStage() : canvas(engine.world().activeScene().AddRoot("Canvas")) {
  canvas.rect().SetSize(screen::size);
  engine.world().activeScene().AddRoot("Camera").AddComponent<Camera>().gameObject().SetPosition({0, 0, -10});
}

GameObject& UiStage::AddArea(GameObject& parent, std::string name, Vec2 center, Vec2 size) {
  Graphic& area = parent.AddChild(std::move(name)).AddComponent<Graphic>();
  area.rect().SetSize(size).SetAnchoredPosition(center);
  return area.gameObject();
}

void UiStage::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine.Step();
}

void UiStage::Press(Vec2 point, int pointerId) {
  input.PressPointer(pointerId, OnScreen(point));
  Step();
}

void UiStage::Move(Vec2 point, int pointerId) {
  input.MovePointer(pointerId, OnScreen(point));
  Step();
}

void UiStage::Release(Vec2 point, int pointerId) {
  input.ReleasePointer(pointerId, OnScreen(point));
  Step();
}

void UiStage::TurnWheel(Vec2 point, float notches) {
  // Given before Move, whose single step then handles the notches and the new position together.
  input.TurnWheel(notches);
  Move(point);
}

void UiStage::Tap(Vec2 point) {
  Press(point);
  Release(point);
}

}  // namespace rivetta
