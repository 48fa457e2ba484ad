// A loaded bundle: a zip of data files, read from memory and never unpacked to the disk. Its name is the
// zip's comment. It stays loaded until someone unloads it, so hold it by a `Handle`. `BundleArchive` owns the
// format, and says what it accepts.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "services/bundles/files/BundleArchive.h"

namespace rivetta {

class GameObject;

class AssetBundle : public Tracked {
 public:
  using Files = BundleArchive::Files;

  static constexpr std::string_view extension = ".bundle";

  // The bytes of a bundle that holds these files. The same files always give the same bytes.
  static std::string Pack(const std::string& name, const Files& files);
  // Null, with a warning that says why, for bytes that are no bundle and for a bundle whose files would
  // unpack to far more than any of ours: that is judged from what the zip declares, before anything is
  // unpacked.
  static Handle<AssetBundle> LoadFromMemory(std::string bytes);
  static void UnloadAllAssetBundles();

  const std::string& name() const { return name_; }
  // Paths inside the bundle, with "/" between folders.
  const std::vector<std::string>& GetAllAssetNames() const { return assetNames; }
  // The JSON files that lie in no folder.
  std::vector<std::string> GetAllScenePaths() const;
  bool Contains(std::string_view assetName) const;
  // None when there is no such file, and, with a warning, when it is damaged.
  std::optional<std::string> Read(std::string_view assetName) const;
  // The bundle's own file.
  const std::string& bytes() const { return archive.bytes(); }

  // Has an object that was made from the bundle destroyed along with it.
  void Adopt(GameObject& object);
  // Destroys the bundle at once. What has been read from it stays good.
  void Unload();

 private:
  explicit AssetBundle(std::string bytes);

  BundleArchive archive;
  std::string name_;
  std::vector<std::string> assetNames;
  std::vector<Handle<GameObject>> objects;
};

}  // namespace rivetta
