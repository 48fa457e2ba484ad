// The real application without a window or a scene, for every test that needs configuration, saves,
// singletons or a world. It has a data folder, a clock and a random seed of its own, and fails on an
// unexpected error line.
//
//   HeadlessGame game{{.overlays = {{"Config", R"({"coinsCap": 500})"}}}};
//   NXPlayerSettings::instance().walletManager.AddCurrency(CurrencyType::coins, 1000);
//   game.Restart();
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/scene/World.h"
#include "support/Fakes.h"
#include "support/LogWatch.h"

namespace rivetta {

struct GameSetup {
  // JSON texts by resource name. An overlay is merged into the shipped asset; a replacement takes its place,
  // and "null" takes it away.
  std::map<std::string, std::string> overlays;
  std::map<std::string, std::string> replacements;
  // The text of the settings file.
  std::string settings;
  bool isDeveloperMode = false;
  // Where the saves are kept, instead of an empty folder of its own.
  std::filesystem::path dataFolder;
  // As the game does, every write waits until it is on the disk.
  bool waitsForTheDisk = false;
  // As the game does, saves are written behind; otherwise whoever saves waits until the save is written.
  bool writesBehind = false;
  int64_t seed = 1;
  WindowOptions window;
  // Draws every that many frames, as a window would; 0 draws only when asked.
  int drawEvery = 0;
  // As the game does: SIGTERM, SIGINT and SIGHUP close it at the next frame.
  bool closesOnSignals = false;
};

class HeadlessGame {
 public:
  explicit HeadlessGame(GameSetup setup = {});

  // These last across restarts. A change to `setup` counts from the next start.
  GameSetup setup;
  LogWatch log;
  const TemporaryFolder folder;
  const std::filesystem::path dataFolder = setup.dataFolder.empty() ? folder.path / "data" : setup.dataFolder;
  const std::shared_ptr<FaultyFileSystem> disk = std::make_shared<FaultyFileSystem>();
  const std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  const std::shared_ptr<RecordingDesktop> desktop = std::make_shared<RecordingDesktop>();

  Application& application() { return *running; }
  Engine& engine() { return running->engine(); }
  World& world() { return engine().world(); }

  GameObject& AddRoot(std::string name, const GameObject::Builder& build = {});

  // The clock moves with the frames.
  void Step(int frames = 1, float seconds = frame::nominalSeconds);
  void StepSeconds(float seconds) { Step(RoundToInt(seconds / frame::nominalSeconds)); }

  // The drafts of replaced files that are left in the data folder and among the preferences.
  std::vector<std::filesystem::path> Drafts() const;

  // Between these two a test can tamper with the files.
  void Stop() { running.reset(); }
  void Start();
  void Restart();

 private:
  std::optional<Application> running;
  int64_t framesStepped = 0;
};

}  // namespace rivetta
