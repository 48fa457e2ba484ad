// The tool's commands. Each lives in a file of its own, adds itself to the command line here, and
// reports failure by throwing: CLI::RuntimeError for a bare exit code, anything else for one line.
#pragma once

#include <CLI/CLI.hpp>

namespace rivetta {

void AddBakeCarCommand(CLI::App& tool);
void AddPackCommand(CLI::App& tool);
void AddPlaytestCommand(CLI::App& tool);
void AddRoomCommands(CLI::App& tool);

}  // namespace rivetta
