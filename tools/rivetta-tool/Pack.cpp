/*
 * Adds the pack command, whose options are parsed straight into a BundlePacker, and which then
 * writes the bundles and prints the size of each, followed by the manifest's file name.
 */
#include <fmt/core.h>

#include <memory>

#include "Commands.h"
#include "services/bundles/BundlePacker.h"

namespace rivetta {
namespace {

struct PackOptions {
  BundlePacker packer;
  std::filesystem::path target;
  // Pairs of a bundle and one that it depends on. Pack sorts them by bundle, so `--needs a b
  // --needs a c` gives a both b and c.
  std::vector<std::pair<std::string, std::string>> needs;
};

void Pack(PackOptions options) {
  for (const auto& [bundle, needed] : options.needs) options.packer.dependencies[bundle].push_back(needed);
  const BundleManifest manifest = options.packer.PackInto(options.target);
  for (const auto& bundle : manifest.bundles) {
    fmt::print("{}  {} bytes\n", *bundle.BundleId().uriName, bundle.byteLength());
  }
  fmt::print("{}\n", BundleManifest::fileName);
}

}  // namespace

void AddPackCommand(CLI::App& tool) {
  const auto options = std::make_shared<PackOptions>();
  CLI::App& command = *tool.add_subcommand("pack", "Make a bundle of each folder, and their manifest");
  command.add_option("folders", options->packer.folders, "Each bundle is named after its folder")
      ->required()
      ->check(CLI::ExistingDirectory);
  command.add_option("--out", options->target, "Where to write them, such as a server's vorlund_ab")
      ->required();
  // Holds each --needs to a single pair; otherwise it would go on to take the folders that follow
  // it.
  command.add_option("--needs", options->needs, "A bundle, and one that must be loaded before it")
      ->type_name("BUNDLE DEPENDENCY")
      ->allow_extra_args(false);
  command.add_option("--min-app-version", options->packer.minAppVersion, "The oldest game that may use them");
  command.add_option("--message", options->packer.downloadMessage, "What an older game tells its player");
  command.callback([options] { Pack(*options); });
}

}  // namespace rivetta
