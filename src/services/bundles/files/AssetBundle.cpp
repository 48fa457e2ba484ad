#include "services/bundles/files/AssetBundle.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "app/singletons/PerRun.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace rivetta {
namespace {

// Our bundles unpack to little more than 3 MB, and no file of theirs packs smaller than a twentieth of
// itself. Far past that a bundle is a bomb: unpacking it would stall the frame that reads it and take
// hundreds of megabytes. Within these limits, and the archive's on what reading its files may cost, a whole
// bundle is opened and unpacked in at most about 120-135 ms on one core, and 16 MB of text in about 20.
constexpr std::uint64_t largestContent = BundleArchive::largestContent;
constexpr std::uint64_t largestRatio = 100;
// Smaller files unpack too quickly to matter, however well they pack.
constexpr std::uint64_t smallestRatioChecked = 1u << 20;

PerRun<std::vector<std::unique_ptr<AssetBundle>>> loadedBundles;

std::string Megabytes(std::uint64_t bytes) {
  return fmt::format("{:.1f} MB", static_cast<double>(bytes) / 1e6);
}

// Judged by what the zip's directory declares, before anything is unpacked. Empty when the bundle may be
// read.
std::string Refusal(const BundleArchive& archive) {
  std::uint64_t content = 0;
  for (const BundleArchive::Entry& entry : archive.entries()) {
    if (entry.size > smallestRatioChecked && entry.size / largestRatio > entry.packedSize) {
      return fmt::format("its file {} would unpack to {} from {}, more than {} times its size", entry.name,
                         Megabytes(entry.size), Megabytes(entry.packedSize), largestRatio);
    }
    content += std::min(entry.size, largestContent + 1);
    if (content > largestContent)
      return fmt::format("its files would unpack to more than {}", Megabytes(largestContent));
  }
  return {};
}

void Refuse(std::string_view name, std::string_view refusal) {
  log::Warning("The bundle {} is refused: {}", name.empty() ? "without a name" : name, refusal);
}

}  // namespace

std::string AssetBundle::Pack(const std::string& name, const Files& files) {
  if (files.empty()) throw std::runtime_error("the bundle " + name + " has no files");
  try {
    return BundleArchive::Write(name, files);
  } catch (const std::length_error& error) {
    throw std::runtime_error("cannot pack the bundle " + name + ": " + error.what());
  }
}

AssetBundle::AssetBundle(std::string bytes) : archive(std::move(bytes)), name_(archive.comment()) {
  for (const BundleArchive::Entry& entry : archive.entries()) {
    if (!entry.name.ends_with('/')) assetNames.emplace_back(entry.name);
  }
}

Handle<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes) {
  std::unique_ptr<AssetBundle> bundle;
  try {
    bundle.reset(new AssetBundle(std::move(bytes)));
  } catch (const BundleArchive::Refused& refusal) {
    Refuse(refusal.comment, refusal.what());
    return nullptr;
  }
  if (const std::string refusal = Refusal(bundle->archive); !refusal.empty()) {
    Refuse(bundle->name_, refusal);
    return nullptr;
  }
  return loadedBundles->emplace_back(std::move(bundle)).get();
}

void AssetBundle::UnloadAllAssetBundles() {
  while (!loadedBundles->empty()) loadedBundles->back()->Unload();
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> paths = assetNames;
  std::erase_if(paths,
                [](const auto& path) { return !path.ends_with(".json") || path.find('/') != path.npos; });
  return paths;
}

bool AssetBundle::Contains(std::string_view assetName) const {
  const BundleArchive::Entry* entry = archive.Find(assetName);
  return entry && !entry->name.ends_with('/');
}

std::optional<std::string> AssetBundle::Read(std::string_view assetName) const {
  const BundleArchive::Entry* entry = archive.Find(assetName);
  if (!entry) return std::nullopt;
  try {
    return archive.Read(*entry);
  } catch (const BundleArchive::Damaged& damage) {
    log::Warning("The file {} of the bundle {} is damaged: {}", assetName, name_, damage.what());
    return std::nullopt;
  }
}

void AssetBundle::Adopt(GameObject& object) { objects.emplace_back(object); }

void AssetBundle::Unload() {
  for (GameObject* object : objects) Destroy(object);
  std::erase_if(*loadedBundles, [this](const auto& bundle) { return bundle.get() == this; });
}

}  // namespace rivetta
