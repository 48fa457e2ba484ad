// Plays the real application as a player would: offscreen, in a data folder of its own, at exactly 1/60 s a
// frame, and through real pointer events only. It draws only for a screenshot.
//
//   Journey game;
//   game.Tap("TermsOfServiceDialog/Accept");
//   game.WaitFor("GameScreen");
//   game.Screenshot("level");
//
// A path names active objects, each at any depth beneath the one before. Whatever cannot be done in time,
// such as tapping a button that stays covered, throws and so ends the test, saying why. An error in the log
// that was not announced with `log.ExpectError` fails the test.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/GameObject.h"
#include "support/HeadlessGame.h"

namespace rivetta {

class Journey : public HeadlessGame {
 public:
  // Twenty seconds of play.
  static constexpr int patience = 1200;

  // What to point at: the middle of an object, given as such or by its path, or a point of the screen.
  class Spot {
   public:
    Spot(const char* path) : where(path) {}
    Spot(std::string path) : where(std::move(path)) {}
    Spot(GameObject& object) : where(Handle(&object)) {}
    Spot(const Component& component) : Spot(component.gameObject()) {}
    Spot(Vec2 screenPoint) : where(screenPoint) {}

   private:
    friend class Journey;
    std::variant<std::string, Handle<GameObject>, Vec2> where;
  };

  // Begins at the splash scene, as does every later start.
  explicit Journey(GameSetup setup = {});

  void Start();
  void Restart();
  bool hasQuit() { return application().isQuitting(); }
  // Goes through the splash scene, accepting the terms if they are shown, until the main scene is up.
  void EnterMainScene();

  // Waiting

  void WaitUntil(std::string_view what, const std::function<bool()>& isSo, int maxFrames = patience);
  GameObject& WaitFor(std::string_view path, int maxFrames = patience);
  void WaitUntilGone(std::string_view path, int maxFrames = patience);
  // Until every widget that is moving into place has arrived.
  void Settle();

  // Looking

  GameObject* Find(std::string_view path) const;
  bool IsShown(std::string_view path) const { return Find(path) != nullptr; }
  // Of the first label on or beneath the object, once that is shown.
  std::string TextOf(std::string_view path);
  // Whether some active label holds this text.
  bool Reads(std::string_view text) const;
  // Where a press would land on the object, if it is shown and nothing covers it.
  std::optional<Vec2> TouchPoint(const Spot& spot) const;
  // Where the interface's camera shows a point of the world.
  Vec2 ScreenPointOf(Vec3 worldPoint) const;
  // Also saved as build/<preset>/screens/<name>.png.
  Bitmap Screenshot(std::string_view name);

  // Touching. A press on an object first waits until that is shown, at rest, uncovered and taking presses.

  void Tap(const Spot& spot);
  void Hold(const Spot& spot, float seconds);
  void Drag(const Spot& from, const Spot& to, float seconds = 0.25f);

  void Press(const Spot& spot, int pointerId = Input::mouseId);
  void MoveTo(const Spot& spot, float seconds = 0, int pointerId = Input::mouseId);
  void Release(int pointerId = Input::mouseId);

  void TurnWheel(const Spot& spot, float notches);
  void PressKey(Key key);
  void PressBack() { PressKey(Key::Escape); }
  void Type(std::string text);

 private:
  void OpenSplashScene();
  // Leaves a screenshot named after the test.
  [[noreturn]] void GiveUp(const std::string& reason);

  GameObject* ObjectAt(const Spot& spot) const;
  Vec2 Locate(const Spot& spot);
  Vec2 Reach(const Spot& spot);

  std::map<int, Vec2> pointers;
};

}  // namespace rivetta
