// From nothing to the first complete picture, and on to that of the main scene, and from nothing to a home
// screen that answers a tap. Only the first start within a process pays for the graphics driver, the fonts
// and the index of the art, so run each of these alone.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "match3/model/level/Match3StagesDB.h"
#include "support/Journey.h"
#include "support/RoomJourney.h"

namespace rivetta {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Start(benchmark::State& state) {
  for (auto _ : state) {
    const Clock::time_point launch = Clock::now();
    Journey game;
    game.Step();
    game.engine().Draw();
    state.counters["firstScreenMs"] = MillisecondsSince(launch);
    game.EnterMainScene();
    game.engine().Draw();
  }
}

// A player who has won a few stages and furnished part of the room, and has seen all there was to say. It is
// made in a process of its own, so that nothing the game loads and keeps is warm for the start that is timed.
void MakeReturningPlayer(const std::filesystem::path& dataFolder) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("Cannot fork");
  if (child == 0) {
    int status = EXIT_SUCCESS;
    try {
      RoomJourney game{{.dataFolder = dataFolder}};
      game.ArriveOwning({"sofa", "walls", "floor"});
      NXMatch3::Match3StagesDB::instance()->SetStagesPassed(4);
      game.ArriveOwning({"sofa", "walls", "floor"});
      game.StepSeconds(2);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      status = EXIT_FAILURE;
    }
    _exit(status);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
    throw std::runtime_error("The returning player could not be made");
}

// One frame as the game plays it: at its own pace, sixty a second, drawn to the end.
void PlayFrame(Journey& game) {
  const float seconds = game.engine().WaitForNextFrame();
  game.clock->Advance(std::chrono::round<TimeSpan>(std::chrono::duration<double>{seconds}));
  game.application().Step(seconds, Drawing::On);
  game.engine().graphics().Finish();
}

// Plays until the object is shown, and ready, uncovered and at rest, and taps it there, again and again,
// until a tap has done what it should.
void TapAtOnce(
    Journey& game, const std::string& path, const std::function<bool()>& hasAnswered,
    const std::function<bool()>& isReady = [] { return true; }) {
  constexpr int patience = 1200;
  constexpr float restingSpeed = 1;
  std::vector<Vec2> places;  // where it was in the frames before, while it was ready
  for (int frames = 0; frames < patience; ++frames) {
    const std::optional<Vec2> point = isReady() ? game.TouchPoint(path) : std::nullopt;
    if (!point) places.clear();
    if (point) places.push_back(*point);
    if (places.size() < 2 || glm::distance(places.back(), places[places.size() - 2]) >= restingSpeed) {
      PlayFrame(game);
      continue;
    }
    game.engine().input.PressPointer(Input::mouseId, places.back());
    PlayFrame(game);
    game.engine().input.ReleasePointer(Input::mouseId, places.back());
    PlayFrame(game);
    if (hasAnswered()) return;
    places.clear();
  }
  throw std::runtime_error(fmt::format("A tap on {} was not answered in time", path));
}

// To the first screen that answers a tap: a returning player's room, drawn with its controls, whose way into
// the next stage is tapped; or the terms, and then the welcome said over the room.
void Home(benchmark::State& state, bool isFirstStart) {
  const TemporaryFolder saves;
  if (!isFirstStart) MakeReturningPlayer(saves.path);
  for (auto _ : state) {
    const Clock::time_point launch = Clock::now();
    Journey game{{.dataFolder = saves.path, .waitsForTheDisk = true}};
    if (isFirstStart) {
      TapAtOnce(game, "TermsOfServiceDialog/Accept", [&] { return !game.IsShown("TermsOfServiceDialog"); });
      const std::string welcome = NXMatch3::Match3StagesDB::instance()->stages.at(0).startMessages.at(0);
      TapAtOnce(game, "TextDialog/Continue", [&] { return !game.Reads(welcome); });
    } else {
      TapAtOnce(
          game, "Controls/Play", [&] { return game.IsShown("PreGameDialog"); },
          [&] {
            const auto* home = NavigationManager::Find<DecorateRoomScreen>();
            return home && home->isRoomLoaded() && !game.IsShown("Loading");
          });
    }
    const double milliseconds = MillisecondsSince(launch);
    state.SetIterationTime(milliseconds / 1000);
    state.counters["homeMs"] = milliseconds;
  }
}

BENCHMARK(Start)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(Home, Returning, false)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Home, FirstStart, true)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
}  // namespace rivetta
