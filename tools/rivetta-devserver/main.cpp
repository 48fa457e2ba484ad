/*
 * Turns the command line into DevServer options, starts the server and parks the main thread until
 * SIGINT or SIGTERM arrives. The stop signals are blocked before the server is built, and leaving
 * the try block destroys it. An exception on the way, such as from reading the settings, is
 * printed to stderr and ends the program with 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <exception>

#include "engine/data/Records.h"
#include "engine/platform/SettingsFile.h"
#include "rivetta-devserver/server/DevServer.h"

namespace {

using namespace rivetta;
using namespace rivetta::devserver;

void Say(const std::string& line) {
  fmt::print("{}\n", line);
  // Output to a pipe is buffered, so without the flush a program waiting for the "Listening on"
  // line could wait until exit.
  std::fflush(stdout);
}

// Before any thread starts, so that they all inherit it and the signals wait for `sigwait`.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

}  // namespace

int main(int argc, char** argv) {
  DevServer::Options options{.folder = {}, .port = 8642, .report = Say};
  std::string settingsFile, faultName = "None", faultyPath;
  std::vector<std::string> faultNames;
  for (const auto& fault : enumValues<Fault>) faultNames.emplace_back(fault.name);

  CLI::App app{"Stands in for Rivetta's backend, analytics stream and bundle folder, on 127.0.0.1.",
               "rivetta-devserver"};
  app.add_option("--data", options.folder, "Folder for accounts, saves, analytics.jsonl and vorlund_ab/")
      ->required();
  app.add_option("--settings", settingsFile, "The game's settings file, for the keys and the identity pool");
  app.add_option("--port", options.port, "0 takes any free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--fault", faultName, "How to misbehave")->check(CLI::IsMember(faultNames));
  app.add_option("--fault-path", faultyPath, "Misbehave only for paths that contain this");
  CLI11_PARSE(app, argc, argv);

  try {
    if (!settingsFile.empty())
      options.settings = ParseJsonFile(SettingsFile::ReadText(settingsFile), settingsFile);
    const sigset_t stopSignals = BlockStopSignals();
    DevServer server(options);
    // The parser admits only names taken from the same enum, which the dereference relies on. The
    // default "None" does not pass that check and has to be one of them too.
    server.SetFault(*EnumFromName<Fault>(faultName), faultyPath);
    Say("Listening on " + server.url());
    int signal = 0;
    // A stop signal that came during startup has stayed pending and is taken here at once.
    sigwait(&stopSignals, &signal);
  } catch (const std::exception& error) {
    fmt::print(stderr, "rivetta-devserver: {}\n", error.what());
    return 1;
  }
}
