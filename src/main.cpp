/*
 * Reads the command line and plays the game until it ends. main fills in the defaults,
 * DeclareOptions binds the switches to those same fields, and parsing overwrites what was given
 * before Play builds the application. Failures reach main as exceptions and become a message and
 * an exit code.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "scenes/Scenes.h"

namespace rivetta {
namespace {

void ReadWindowSize(const std::string& text, WindowOptions& window) {
  constexpr int smallest = 160, largest = 16384;
  // Stays 0 unless the scan gets as far as %n, which adds nothing to sscanf's result.
  int length = 0;
  // Comparing lengths refuses trailing text: 1280x720px yields two numbers but stops after 8 of 10
  // characters. Five characters a number cannot overflow an int.
  const bool isSize = std::sscanf(text.c_str(), "%5dx%5d%n", &window.width, &window.height, &length) == 2 &&
                      length == std::ssize(text);
  // The scan has already written to the window's fields, so it is the exception that keeps a bad
  // size from being used.
  if (!isSize || std::min(window.width, window.height) < smallest ||
      std::max(window.width, window.height) > largest) {
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", smallest, largest));
  }
}

// The parser keeps references to both arguments and writes through them later, so they must
// outlive the parse.
void DeclareOptions(CLI::App& commandLine, Application::Options& options, bool& isVerbose) {
  commandLine.add_option("--data-dir", options.platform.dataFolder, "Where the saves are kept")
      ->type_name("DIR")
      ->default_str(options.platform.dataFolder.string());
  commandLine
      .add_option("--settings", options.platform.settingsFile, "Addresses, keys and simulated plugins")
      ->type_name("FILE");
  commandLine
      .add_option_function<std::string>(
          "--size", [&options](const std::string& text) { ReadWindowSize(text, options.window); },
          "The size of the window")
      ->type_name("WxH")
      ->default_str("1280x720");
  commandLine.add_flag("--dev", options.platform.isDeveloperMode, "Developer mode");
  commandLine.add_flag("--verbose", isVerbose, "Log what the game does, not only what goes wrong");
  commandLine.set_version_flag("--version", "Rivetta " RIVETTA_VERSION);
}

void Play(const Application::Options& options) {
  // A local, so it is destroyed before main reports how the run went, even when Run throws.
  Application application{options};
  RegisterScenes();
  World::current().LoadScene("Splash", LoadMode::Single);
  application.Run();
}

}  // namespace
}  // namespace rivetta

int main(int argc, char** argv) {
  using namespace rivetta;
  Application::Options options{.platform = {.dataFolder = DataFolder::DefaultPath("rivetta")},
                               .window = {.title = "Rivetta", .icon = "ui/window_icon", .isOffscreen = false},
                               .usesSoundCard = true,
                               .closesOnSignals = true};
  CLI::App commandLine{"Match three, restore cars and decorate rooms.", "rivetta"};
  bool isVerbose = false;
  DeclareOptions(commandLine, options, isVerbose);
  try {
    commandLine.parse(argc, argv);
    // Stands between the two calls because the flag is unknown before parsing, and the application
    // should start with the level already set.
    log::ShowFrom(isVerbose ? log::Level::Info : log::Level::Warning);
    Play(options);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& helpOrVersion) {
    // Asking for help or the version also ends parsing with an exception. It needs its own handler
    // ahead of the general one, which would report it as a failure; exit prints the text and gives
    // the code.
    return commandLine.exit(helpOrVersion);
  } catch (const std::exception& error) {
    // The reason may quote a file or a library, so it goes out as the log would write it.
    fmt::print(stderr, "rivetta: {}\n", log::Escaped(error.what()));
    return EXIT_FAILURE;
  }
}
