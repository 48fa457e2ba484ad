/*
 * Plays the game through its interface with pointers and keys. A spot is a path, an object or a
 * bare screen point: Locate turns it into a point, waiting for an object to be shown, and Reach
 * waits further until it is at rest and uncovered. Press remembers the point for its pointer, and
 * MoveTo and Release carry on from there, so the three belong together on one pointer id. Input is
 * followed by a step, so that the game has seen it before the next call. A wait that runs out ends
 * in GiveUp, which throws.
 */
#include "support/Journey.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/theme/Motion.h"
#include "engine/Engine.h"
#include "engine/input/HitTest.h"
#include "engine/platform/AssetPath.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "scenes/Scenes.h"

namespace rivetta {
namespace {

// In screen units a frame; slow enough to include what merely bobs.
constexpr float restingSpeed = 1;

bool Matches(const GameObject& object, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return object.name == path;
  if (object.name != path.substr(slash + 1)) return false;
  // The names need not be direct parents: "Dialog/Ok" also finds an Ok inside a panel of the
  // Dialog. Every ancestor is tried, so a nearer one of the right name whose own parents do not
  // fit does not end the search.
  for (const GameObject* above = object.parent(); above; above = above->parent()) {
    if (Matches(*above, path.substr(0, slash))) return true;
  }
  return false;
}

template <class T, class Test>
bool AnyActive(Test&& test) {
  bool isFound = false;
  World::current().Visit(Search::ActiveOnly, [&](const GameObject& object) {
    const T* component = object.GetComponent<T>();
    isFound = isFound || (component && test(*component));
  });
  return isFound;
}

Vec3 MiddleOf(const GameObject& object) {
  const RectTransform* rect = object.rectOrNull();
  // The position of an interface element is its pivot, which may lie on an edge, so the middle of
  // its rectangle is used instead.
  return rect ? object.TransformPoint({rect->localRect().center(), 0}) : object.position();
}

// A label or an icon is reached through the button that it lies on. What has just appeared under the last
// tap holds a press there back for a moment.
bool IsUncovered(const GameObject& object, Vec2 point) {
  if (!Rect::Between({0, 0}, screen::size).Contains(point)) return false;
  if (Engine::current().events().HoldsPressAt(point)) return false;
  const GameObject* top = TopObjectAt(point);
  // An object without a rectangle is not part of the interface's layers, so what lies over it is
  // not held against it.
  if (!object.rectOrNull()) return true;
  return top && (top->IsChildOf(object) || object.IsChildOf(*top));
}

}  // namespace

// The base constructor runs its own Start and not the one below, so the first splash scene has to
// be opened here.
Journey::Journey(GameSetup setup) : HeadlessGame(std::move(setup)) { OpenSplashScene(); }

void Journey::Start() {
  HeadlessGame::Start();
  OpenSplashScene();
}

void Journey::Restart() {
  // Stop and Start are repeated here because the base class's Restart would call its own Start and
  // leave the game without a scene.
  Stop();
  Start();
}

void Journey::EnterMainScene() {
  const auto isInMainScene = [this] { return world().activeScene().name() == "MainUI"; };
  // The terms come up only in some runs, so either screen ends this wait; waiting for the dialog
  // alone would fail when it is not asked.
  WaitUntil("the terms or the main scene",
            [&] { return isInMainScene() || IsShown("TermsOfServiceDialog"); });
  if (IsShown("TermsOfServiceDialog")) Tap("TermsOfServiceDialog/Accept");
  WaitUntil("the main scene", isInMainScene);
}

void Journey::WaitUntil(std::string_view what, const std::function<bool()>& isSo, int maxFrames) {
  // The condition is tested before any frame passes, so one that already holds costs no time. With
  // a limit of 3 it is tested four times, with three frames between. A game that has quit is not
  // stepped again.
  for (int frames = 0; !isSo(); ++frames) {
    if (hasQuit()) GiveUp(fmt::format("The game quit during the wait for {}", what));
    if (frames == maxFrames) GiveUp(fmt::format("Waited {} frames for {}", frames, what));
    Step();
  }
}

GameObject& Journey::WaitFor(std::string_view path, int maxFrames) {
  WaitUntil(
      path, [&] { return IsShown(path); }, maxFrames);
  // No frame passes between the last test and this search, so the object is still there.
  return *Find(path);
}

void Journey::WaitUntilGone(std::string_view path, int maxFrames) {
  WaitUntil(
      fmt::format("{} to go", path), [&] { return !IsShown(path); }, maxFrames);
}

void Journey::Settle() {
  // One frame first, so that an entrance set off by the last action has begun; otherwise the wait
  // could end before it starts.
  Step();
  WaitUntil("the screen to settle", [] {
    return !AnyActive<theme::Entrance>([](const auto& entrance) { return entrance.isPlaying(); });
  });
}

GameObject* Journey::Find(std::string_view path) const {
  GameObject* found = nullptr;
  World::current().Visit(Search::ActiveOnly, [&](GameObject& object) {
    // The first match in visiting order is kept, so a path that fits several objects gives the
    // earliest of them.
    if (!found && Matches(object, path)) found = &object;
  });
  return found;
}

std::string Journey::TextOf(std::string_view path) {
  const Label* label = WaitFor(path).GetComponentInChildren<Label>(Search::ActiveOnly);
  if (!label) GiveUp(fmt::format("{} shows no text", path));
  return label->text();
}

bool Journey::Reads(std::string_view text) const {
  // Part of a label is enough: "12" is also found in "120".
  return AnyActive<Label>([&](const Label& label) { return label.text().find(text) != std::string::npos; });
}

Vec2 Journey::ScreenPointOf(Vec3 worldPoint) const {
  const Camera* camera = FindPointerCamera();
  if (!camera) throw std::runtime_error("No camera shows the interface");
  return camera->WorldToScreenPoint(worldPoint);
}

std::optional<Vec2> Journey::TouchPoint(const Spot& spot) const {
  const GameObject* object = ObjectAt(spot);
  if (!object) return std::nullopt;
  const Vec2 point = ScreenPointOf(MiddleOf(*object));
  // Judged at this moment, without waiting: an object that is hidden, covered or off the screen
  // gives none.
  return IsUncovered(*object, point) ? std::optional(point) : std::nullopt;
}

Bitmap Journey::Screenshot(std::string_view name) {
  Bitmap picture = engine().Screenshot();
  const std::filesystem::path file = AssetPath().parent_path() / "screens" / fmt::format("{}.png", name);
  if (!picture.SavePng(file)) throw std::runtime_error("Cannot write " + file.string());
  return picture;
}

// Even with no time between, the press and the release each take a frame, so the game sees both.
void Journey::Tap(const Spot& spot) { Hold(spot, 0); }

void Journey::Hold(const Spot& spot, float seconds) {
  Press(spot);
  StepSeconds(seconds);
  Release();
}

void Journey::Drag(const Spot& from, const Spot& to, float seconds) {
  Press(from);
  MoveTo(to, seconds);
  Release();
}

void Journey::Press(const Spot& spot, int pointerId) {
  pointers[pointerId] = Reach(spot);
  engine().input.PressPointer(pointerId, pointers[pointerId]);
  Step();
}

void Journey::MoveTo(const Spot& spot, float seconds, int pointerId) {
  const Vec2 from = pointers[pointerId];
  // The target is remembered before the pointer gets there, so the next move or the release starts
  // from it. Locate may let frames pass while it waits for the spot.
  const Vec2 to = pointers[pointerId] = Locate(spot);
  // At least one frame, so that a move in no time still arrives.
  const int frames = std::max(1, RoundToInt(seconds / frame::nominalSeconds));
  for (int i = 1; i <= frames; ++i) {
    // With four frames the pointer stands at a quarter, a half and three quarters of the way, then
    // exactly on the target, free of rounding.
    engine().input.MovePointer(pointerId, i == frames ? to : Lerp(from, to, static_cast<float>(i) / frames));
    Step();
  }
}

void Journey::Release(int pointerId) {
  engine().input.ReleasePointer(pointerId, pointers[pointerId]);
  Step();
}

void Journey::TurnWheel(const Spot& spot, float notches) {
  const Vec2 point = Reach(spot);
  // No frame passes before MoveTo has brought the pointer to the spot, so the game sees the turn
  // and the new place together.
  engine().input.TurnWheel(notches);
  MoveTo(point);
}

void Journey::PressKey(Key key) {
  engine().input.PressKey(key);
  Step();
}

void Journey::Type(std::string text) {
  engine().input.TypeText(std::move(text));
  Step();
}

void Journey::OpenSplashScene() {
  // Positions from before a restart mean nothing to the new application.
  pointers.clear();
  RegisterScenes();
  world().LoadScene("Splash", LoadMode::Single);
}

void Journey::GiveUp(const std::string& reason) {
  // Outside a running test there is no name for a picture, so none is taken. If the picture cannot
  // be written, Screenshot throws and its message takes the place of the reason.
  if (const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info()) {
    Screenshot(fmt::format("failed/{}.{}", test->test_suite_name(), test->name()));
  }
  throw std::runtime_error(reason);
}

GameObject* Journey::ObjectAt(const Spot& spot) const {
  if (const auto* path = std::get_if<std::string>(&spot.where)) return Find(*path);
  GameObject* object = std::get<Handle<GameObject>>(spot.where);
  // An object that is gone and one that is switched off are treated alike, so Locate goes on
  // waiting for either.
  return object && object->activeInHierarchy() ? object : nullptr;
}

Vec2 Journey::Locate(const Spot& spot) {
  if (const Vec2* point = std::get_if<Vec2>(&spot.where)) return *point;
  const auto* path = std::get_if<std::string>(&spot.where);
  WaitUntil(path ? *path : "an object to be shown", [&] { return ObjectAt(spot) != nullptr; });
  return ScreenPointOf(MiddleOf(*ObjectAt(spot)));
}

Vec2 Journey::Reach(const Spot& spot) {
  Vec2 point = Locate(spot);
  // A bare point is taken as it is: nothing is known to be there, so there is nothing to wait for.
  if (std::holds_alternative<Vec2>(spot.where)) return point;

  // Kept now for the message, as the object may be gone by the time the wait fails.
  const std::string name = ObjectAt(spot)->path();
  for (int frames = 0; frames < patience; ++frames) {
    Step();
    const Vec2 before = std::exchange(point, Locate(spot));
    // Both have to hold in the same frame. A button sliding in by 12 units a frame is waited for,
    // since a press would land where it no longer is, while one that bobs by half a unit is
    // accepted.
    if (glm::distance(point, before) < restingSpeed && IsUncovered(*ObjectAt(spot), point)) return point;
  }
  const GameObject* top = TopObjectAt(point);
  GiveUp(fmt::format("Cannot touch {} at ({}, {}), where {} is on top", name, point.x, point.y,
                     top ? top->path() : "nothing"));
}

}  // namespace rivetta
