// The world, the input and the window, and the frame that ties them together: input, start, update,
// engine-run routines, animators, late update, destruction, drawing, end-of-frame routines.
//
// It steps without drawing, and without any window or graphics driver until something is drawn.
// There is one engine at a time.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Frame.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/CloseSignals.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/pipeline/DrawStatistics.h"

namespace rivetta {

class Graphics;
class RenderFrame;
class World;

enum class Drawing { Off, On };

class Engine {
 public:
  Input input;
  RenderSettings renderSettings;
  // The bars beside the picture glow with its nearest edges. An opaque colour here fills them instead, for a
  // picture with bars of its own to reach the window's edges.
  Color barColor = colors::clear;
  int targetFrameRate = 60;
  // Without focus the game needs fewer frames, and while the window cannot be seen at all, when nothing is
  // drawn, fewer still: these cap the target then. Both keep frames far shorter than `frame::longestSeconds`,
  // so that the game's clock keeps up with the real one.
  int unfocusedFrameRate = 20;
  int hiddenFrameRate = 10;

  explicit Engine(WindowOptions windowOptions = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& current();

  World& world() { return *world_; }
  const EventSystem& events() const { return events_; }

  // Both throw std::runtime_error, with one line for the player, when there is no display or no usable
  // OpenGL.
  void OpenWindow();
  Graphics& graphics();

  // A frame that is drawn reaches the window only when its picture differs from the one that is shown.
  void Step(float seconds = frame::nominalSeconds, Drawing drawing = Drawing::Off);
  // Sleeps as long as keeps the game to `frameRate`, and returns the time since it last returned.
  float WaitForNextFrame();
  // The target, as the window's focus and visibility cap it.
  int frameRate() const;
  // How many pictures `Step` has put in the window.
  int64_t picturesShown() const { return picturesShown_; }

  // Set by `Quit`, by closing the window and, once `HearCloseSignals` has run, by SIGTERM, SIGINT and SIGHUP,
  // which ask no question. The world hears of it at the end of that frame.
  bool isQuitting() const { return isQuitting_; }
  void Quit() { isQuitting_ = true; }
  // From now on, the signals that end a program close the game instead, at the next frame. Without this, they
  // end the process at once, as a tool that steps no frames needs.
  void HearCloseSignals() { closeSignals.emplace(); }
  // What closing the window does: quits, unless a component holds the close to ask first.
  void AskToClose();

  // These draw the world as it stands, without moving it on.

  // Everything short of the rasteriser; it needs no window.
  DrawStatistics PrepareFrame();
  // Returns once the picture is complete.
  DrawStatistics Draw();
  // The picture without its black bars, at the window's resolution.
  Bitmap Screenshot();

 private:
  using Clock = std::chrono::steady_clock;

  // Draws nothing into the window when its picture would be `shown`, and answers its fingerprint.
  uint64_t Submit(std::optional<uint64_t> shown = std::nullopt);
  void PollWindow();

  EventSystem events_;
  std::optional<CloseSignals> closeSignals;
  WindowOptions windowOptions;
  std::unique_ptr<Window> window;
  std::unique_ptr<Graphics> graphics_;
  std::unique_ptr<RenderFrame> renderFrame;
  std::unique_ptr<World> world_;
  Clock::time_point frameStart = Clock::now();
  Clock::time_point frameDue = frameStart;
  bool isQuitting_ = false;
  bool hasFocus = true;
  bool isHidden = false;
  // Of the picture that the window shows, while that is known.
  std::optional<uint64_t> shownPicture;
  int64_t picturesShown_ = 0;
};

}  // namespace rivetta
