// bake-car: makes the scene file of each car from its design. A design with mistakes changes nothing.
#include <fmt/core.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Commands.h"
#include "ToolSession.h"
#include "car/authoring/CarBake.h"
#include "car/format/SceneFile.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"

namespace rivetta {
namespace {

bool BakeFolder(const std::filesystem::path& folder) {
  // Any line logged at the Error level while the design is parsed and baked turns this false. That
  // is how mistakes reach this function, so the redirection has to be in place before both steps.
  bool isSound = true;
  const log::Redirection report([&isSound](log::Level level, std::string_view line) {
    if (level != log::Level::Info) fmt::print(stderr, "{}\n", line);
    if (level == log::Level::Error) isSound = false;
  });

  FileSystem disk;
  const auto design = folder / SceneFile::designFileName, model = folder / SceneFile::modelFileName;
  const Json scene =
      BakeCar(*SceneFile::Parse(disk.Read(design), disk.Exists(model) ? disk.Read(model) : "", design));
  const auto output = folder / SceneFile::sceneFileName;
  // The scene is made even when errors were logged, but the file on disk is then left as it was.
  if (isSound) disk.Replace(output, scene.Dump(Json::Format::Indented) + '\n');
  fmt::print("{} {}\n", isSound ? "Wrote" : "Did not write", output.string());
  return isSound;
}

}  // namespace

void AddBakeCarCommand(CLI::App& tool) {
  // Shared with the callback, which runs during parsing, after this function has returned.
  const auto folders = std::make_shared<std::vector<std::string>>();
  CLI::App* command =
      tool.add_subcommand("bake-car", "Make a car's scene.json from its design.json and model.");
  command->add_option("folders", *folders, "Such as assets/cars/classic")
      ->required()
      ->check(CLI::ExistingDirectory);
  command->callback([folders] {
    const ToolSession session;
    bool areAllSound = true;
    // `&=` does not short-circuit, so the folders after a failed one are still baked, and the exit
    // code tells of the failure at the end.
    for (const std::string& folder : *folders) areAllSound &= BakeFolder(folder);
    if (!areAllSound) throw CLI::RuntimeError(1);
  });
}

}  // namespace rivetta
