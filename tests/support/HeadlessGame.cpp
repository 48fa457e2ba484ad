/*
 * Runs the real application on a disk, clock and desktop that outlive it, so that files and time
 * carry over a restart. Start turns the setup into the application's options each time, and Step
 * moves the clock and the application on together, a frame at a time.
 */
#include "support/HeadlessGame.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace rivetta {

// The data folder's initialiser reads `setup`, so that member has to stay declared before it.
HeadlessGame::HeadlessGame(GameSetup setup) : setup(std::move(setup)) { Start(); }

GameObject& HeadlessGame::AddRoot(std::string name, const GameObject::Builder& build) {
  return world().activeScene().AddRoot(std::move(name), build);
}

void HeadlessGame::Step(int frames, float seconds) {
  for (int i = 0; i < frames; ++i) {
    clock->Advance(std::chrono::round<TimeSpan>(std::chrono::duration<double>{seconds}));
    running->Step(seconds);
    // With 3, frames 3, 6 and 9 are drawn, counted across calls and restarts. The test for 0 comes
    // first, as it keeps the remainder from dividing by zero.
    if (setup.drawEvery > 0 && ++framesStepped % setup.drawEvery == 0) engine().Draw();
  }
}

void HeadlessGame::Start() {
  Application::Options options{
      .platform = {.dataFolder = dataFolder,
                   .isDeveloperMode = setup.isDeveloperMode,
                   .savesWaitForTheDisk = !setup.writesBehind,
                   .fileSystem = setup.waitsForTheDisk ? std::make_shared<FileSystem>() : disk,
                   .clock = clock,
                   .desktop = desktop},
      .window = setup.window,
      .closesOnSignals = setup.closesOnSignals,
      .seed = setup.seed};
  for (const auto& [name, json] : setup.replacements) options.resources.Replace(name, json);
  for (const auto& [name, json] : setup.overlays) options.resources.Overlay(name, json);
  if (!setup.settings.empty()) {
    options.platform.settingsFile = folder.path / "settings.json";
    // Written through a plain FileSystem, so it neither uses up an armed failure nor counts as a
    // change on `disk`.
    FileSystem{}.Write(options.platform.settingsFile, setup.settings);
  }
  running.emplace(options);
}

std::vector<std::filesystem::path> HeadlessGame::Drafts() const {
  std::vector<std::filesystem::path> drafts;
  for (const auto& place : {dataFolder, dataFolder / "preferences"}) {
    std::ranges::copy_if(disk->List(place), std::back_inserter(drafts),
                         [](const std::filesystem::path& file) { return file.extension() == ".tmp"; });
  }
  return drafts;
}

void HeadlessGame::Restart() {
  // Without this, the old application would still be running while Start writes the settings file,
  // and would go only at the emplace.
  Stop();
  Start();
}

}  // namespace rivetta
