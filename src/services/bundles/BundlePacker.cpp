/*
 * Packs folders into bundle files and writes them with a manifest. PackInto keeps the packed
 * content in memory while it builds the manifest, then checks the load orders, and only then
 * touches the target. The manifest it returns is the one it has written.
 */
#include "services/bundles/BundlePacker.h"

#include <stdexcept>

#include "engine/data/Records.h"
#include "engine/platform/FileSystem.h"
#include "services/bundles/files/AssetBundle.h"

namespace rivetta {
namespace {

// Keys are paths relative to the folder. Only regular files are taken, so an empty subfolder
// leaves no trace in the bundle.
AssetBundle::Files FilesBeneath(const std::filesystem::path& folder) {
  AssetBundle::Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file())
      files[entry.path().lexically_relative(folder)] = FileSystem{}.Read(entry.path());
  }
  return files;
}

void CheckLoadable(const BundleManifest& manifest, const std::string& name) {
  if (!manifest.GetLoadOrder(name).isSound)
    throw std::runtime_error(name + ": it or a dependency is missing or badly named, or they form a cycle");
}

}  // namespace

BundleManifest BundlePacker::PackInto(const std::filesystem::path& target) const {
  BundleManifest manifest{minAppVersion, downloadMessage, {}};
  std::map<std::string, std::string> contentByFileName;
  for (const std::filesystem::path& given : folders) {
    // Resolved first, so that "art/", whose own filename is empty, still gives the name "art". A
    // folder that does not exist throws here.
    const std::filesystem::path folder = std::filesystem::canonical(given);
    const std::string name = folder.filename();
    if (manifest.GetBundleDescription(name)) throw std::runtime_error("two folders are named " + name);

    std::string content = AssetBundle::Pack(name, FilesBeneath(folder));
    auto& bundle = manifest.bundles.emplace_back();
    bundle.name = name;
    bundle.hash.push_back({AssetBundleDescription::NormalizedPlatform(),
                           Hash128::OfContent(content).ToString(), static_cast<int>(content.size())});
    if (dependencies.contains(name)) bundle.dependencies = dependencies.at(name);
    // BundleId finds a build only because the hash was added above; without it uriName would be
    // unset and could not be dereferenced.
    contentByFileName[*bundle.BundleId().uriName] = std::move(content);
  }
  // Waits until the folders are all in, since a bundle may depend on one listed after it.
  for (const auto& bundle : manifest.bundles) CheckLoadable(manifest, bundle.name);
  // Catches dependencies given for a name that was not packed.
  for (const auto& [name, needed] : dependencies) CheckLoadable(manifest, name);

  FileSystem disk;
  disk.CreateFolders(target);
  for (const auto& [fileName, content] : contentByFileName) disk.Replace(target / fileName, content);
  disk.Replace(target / BundleManifest::fileName, WriteRecord(manifest).Dump(Json::Format::Indented));
  return manifest;
}

}  // namespace rivetta
