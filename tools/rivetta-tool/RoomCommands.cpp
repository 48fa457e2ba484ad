/*
 * Adds the commands that work on rooms. Those for a single folder share AddRoomFolderCommand,
 * which runs their work inside a ToolSession, while room-stats opens its own and steps the game
 * until its component is done. Adding a command runs none of this; the callbacks come later,
 * during parsing.
 */
#include <fmt/core.h>

#include <filesystem>
#include <memory>

#include "Commands.h"
#include "ToolSession.h"
#include "engine/scene/World.h"
#include "rooms/authoring/RoomAuthoring.h"
#include "rooms/authoring/RoomsStats.h"

namespace rivetta {
namespace {

// Returns the command so that a caller can add options after the folder, as pack-room does with
// its bundle.
CLI::App& AddRoomFolderCommand(CLI::App& tool, std::string name, std::string description,
                               std::function<void(const std::filesystem::path&)> run) {
  const auto folder = std::make_shared<std::string>();
  CLI::App& command = *tool.add_subcommand(std::move(name), std::move(description));
  command.add_option("folder", *folder, "The room's folder, with its design.json")
      ->required()
      ->check(CLI::ExistingDirectory);
  command.callback([folder, run] {
    const ToolSession session;
    run(*folder);
  });
  return command;
}

void PrintRoomStats() {
  const ToolSession session;
  bool hasFailed = false;
  // An Error does not stop the run; it is remembered and becomes exit code 1 once the checking is
  // over.
  const log::Redirection report([&](log::Level level, std::string_view line) {
    hasFailed |= level == log::Level::Error;
    // Building a room's mirror has a line of its own.
    if (!line.starts_with("IMAGE WIDTH"))
      fmt::print(level == log::Level::Info ? stdout : stderr, "{}\n", line);
  });

  auto& stats = World::current().persistentScene().AddRoot("RoomsStats").AddComponent<RoomsStats>();
  // The checking goes on across steps of the game, which the loop below has to drive.
  stats.CheckStats();
  while (stats.isChecking()) Application::current().Step();
  if (hasFailed) throw CLI::RuntimeError(1);
}

}  // namespace

void AddRoomCommands(CLI::App& tool) {
  AddRoomFolderCommand(tool, "bake-room", "Project a room's 3-D set-up into setup.json",
                       RoomAuthoring::BakeSetup);
  AddRoomFolderCommand(tool, "build-room", "Build a room and its mirror into room.json",
                       RoomAuthoring::Build);
  // Shared because it is still empty when the lambda is made; the parser fills it before the
  // callback reads it.
  const auto bundle = std::make_shared<std::string>();
  AddRoomFolderCommand(
      tool, "pack-room", "Pack a built room into a bundle",
      [bundle](const std::filesystem::path& folder) { RoomAuthoring::Pack(folder, *bundle); })
      .add_option("bundle", *bundle, "The file to write")
      ->required();
  tool.add_subcommand("room-stats", "Add up what each room costs")->callback(PrintRoomStats);
}

}  // namespace rivetta
