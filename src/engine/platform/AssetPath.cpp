/*
 * Finds the assets folder from the running program's own path, once, on the first call.
 */
#include "engine/platform/AssetPath.h"

namespace rivetta {

std::filesystem::path AssetPath(std::string_view relativePath) {
  static const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
  // Joining an empty path would leave a trailing slash.
  return relativePath.empty() ? folder : folder / relativePath;
}

}  // namespace rivetta
