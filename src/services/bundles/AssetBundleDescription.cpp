/*
 * Builds the names under which bundle files are stored and fetched, and checks and compares the
 * parts that go into them.
 */
#include "services/bundles/AssetBundleDescription.h"

#include <fmt/core.h>

#include <functional>

#include "engine/platform/FileSystem.h"
#include "services/bundles/files/AssetBundle.h"

namespace rivetta {

// Has no case for the editor codes, so 16 comes out as "16" unless NormalizePlatform has first
// turned it into 13, which gives "Linux".
std::string BundlePlatform::Name(int code) {
  switch (code) {
    case osx: return "OSX";
    case windows: return "Windows";
    case ios: return "IOS";
    case android: return "Android";
    case linuxDesktop: return "Linux";
    default: return std::to_string(code);
  }
}

int AssetBundleDescription::NormalizePlatform(int code) {
  switch (code) {
    case BundlePlatform::osxEditor: return BundlePlatform::osx;
    case BundlePlatform::windowsEditor: return BundlePlatform::windows;
    case BundlePlatform::linuxEditor: return BundlePlatform::linuxDesktop;
    default: return code;
  }
}

std::string AssetBundleDescription::BuildFileName(std::string_view bundleName, int platform,
                                                  const Hash128& hash) {
  return fmt::format("{}_{}_{}{}", bundleName, BundlePlatform::Name(platform), hash.ToString(),
                     AssetBundle::extension);
}

// Backslashes and ".." are refused anywhere in the name, so "a..b" fails as well.
bool AssetBundleDescription::IsValidName(std::string_view bundleName) {
  return IsBareFileName(bundleName) && bundleName.find('\\') == bundleName.npos &&
         bundleName.find("..") == bundleName.npos;
}

// Leaves out Dependencies, which operator== does compare. Equal descriptions still get equal
// codes, because the ordered map yields its platforms in the same sequence.
std::size_t AssetBundleDescription::GetHashCode() const {
  const std::hash<std::string> hashOf;
  std::size_t code = hashOf(Name);
  for (const auto& [platform, hash] : Hashes) code = (code * 31 + platform) * 31 + hashOf(hash.ToString());
  return code;
}

}  // namespace rivetta
