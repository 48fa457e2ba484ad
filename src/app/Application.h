// One run of the game. It owns the platform, the resources, the sound and the engine, and takes every
// singleton down with it, so another can follow in the same process. It starts with no scene and no window:
// that is all the rules and the tools need.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/assets/ResourceStore.h"
#include "engine/audio/Audio.h"
#include "engine/core/Current.h"
#include "engine/platform/Platform.h"

namespace rivetta {

class Application : public Current<Application> {
 public:
  struct Options {
    Platform::Options platform;
    WindowOptions window;
    ResourceOverrides resources;
    bool usesSoundCard = false;
    // SIGTERM, SIGINT and SIGHUP close the game as its window does. The tools play no frames, and leave them
    // to end the process.
    bool closesOnSignals = false;
    // Of the game's random generator. Without one, every run differs.
    std::optional<int64_t> seed;
  };

  // Throws, with one line for the player, when the data folder, the settings file or "Config" is unusable.
  explicit Application(const Options& options);
  ~Application();

  Engine& engine() { return *engine_; }

  // Opens the window and plays until the game quits. Throws when there can be no window.
  void Run();
  // The plugins' answers, then one frame.
  void Step(float seconds = frame::nominalSeconds, Drawing drawing = Drawing::Off);

  // Takes effect at the end of the frame.
  void Quit() { engine_->Quit(); }
  bool isQuitting() const { return engine_->isQuitting(); }
  // While the scenes and singletons are being destroyed.
  bool isShuttingDown() const { return isShuttingDown_; }

 private:
  Platform platform;
  ResourceStore resources;
  Audio audio;
  std::unique_ptr<Engine> engine_;
  bool isShuttingDown_ = false;
};

}  // namespace rivetta
