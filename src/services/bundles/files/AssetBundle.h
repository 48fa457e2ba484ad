// A loaded bundle: a zip of data files, read from memory and never unpacked to the disk. Its name is the
// zip's comment. It stays loaded until someone unloads it, so hold it by a `Handle`.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

struct zip;

namespace rivetta {

class GameObject;

class AssetBundle : public Tracked {
 public:
  using Files = std::map<std::string, std::string>;

  static constexpr std::string_view extension = ".bundle";

  // The bytes of a bundle that holds these files. The same files always give the same bytes.
  static std::string Pack(const std::string& name, const Files& files);
  // Null for bytes that are not a bundle, and, with a warning, for a bundle whose files would unpack to far
  // more than any of ours, or whose directory would take far longer to open: that is judged from what the
  // zip declares, before anything is unpacked.
  static Handle<AssetBundle> LoadFromMemory(std::string bytes);
  static void UnloadAllAssetBundles();

  const std::string& name() const { return name_; }
  // Paths inside the bundle, with "/" between folders.
  const std::vector<std::string>& GetAllAssetNames() const { return assetNames; }
  // The JSON files that lie in no folder.
  std::vector<std::string> GetAllScenePaths() const;
  bool Contains(std::string_view assetName) const;
  // None when there is no such file, or it is damaged.
  std::optional<std::string> Read(std::string_view assetName) const;
  // The bundle's own file.
  const std::string& bytes() const { return bytes_; }

  // Has an object that was made from the bundle destroyed along with it.
  void Adopt(GameObject& object);
  // Destroys the bundle at once. What has been read from it stays good.
  void Unload();

 private:
  explicit AssetBundle(std::string bytes);

  std::string bytes_;
  std::unique_ptr<zip, void (*)(zip*)> archive;
  std::string name_;
  std::vector<std::string> assetNames;
  std::vector<Handle<GameObject>> objects;
};

}  // namespace rivetta
