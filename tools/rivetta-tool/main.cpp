/*
 * Builds the command line, requires exactly one command and turns failures into exit codes.
 */
#include <fmt/core.h>

#include <exception>

#include "Commands.h"

int main(int argc, char** argv) {
  CLI::App tool{"Tools for making Rivetta's content.", "rivetta-tool"};
  tool.require_subcommand(1);
  rivetta::AddBakeCarCommand(tool);
  rivetta::AddPackCommand(tool);
  rivetta::AddPlaytestCommand(tool);
  rivetta::AddRoomCommands(tool);

  try {
    tool.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help and CLI::RuntimeError arrive here too; exit prints what is due and
    // returns the code.
    return tool.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "rivetta-tool: {}\n", error.what());
    return 1;
  }
}
