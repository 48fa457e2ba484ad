// A bundle as the packing tool knows it, and the naming rules that the tool shares with the game.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "services/bundles/files/Hash128.h"

namespace rivetta {

// The platform codes of a manifest, which may also hold others.
namespace BundlePlatform {
inline constexpr int osxEditor = 0;
inline constexpr int osx = 1;
inline constexpr int windows = 2;
inline constexpr int windowsEditor = 7;
inline constexpr int ios = 8;
inline constexpr int android = 11;
inline constexpr int linuxDesktop = 13;
inline constexpr int linuxEditor = 16;

// The number, for a code that has no name.
std::string Name(int code);
}  // namespace BundlePlatform

struct AssetBundleDescription {
  std::string Name;
  std::map<int, Hash128> Hashes;
  std::set<std::string> Dependencies;

  // An editor uses the bundles of its desktop.
  static int NormalizePlatform(int code);
  static int NormalizedPlatform() { return NormalizePlatform(BundlePlatform::linuxDesktop); }
  static std::string BuildFileName(std::string_view bundleName, int platform, const Hash128& hash);
  // Whether the name is safe to put into an address or a path.
  static bool IsValidName(std::string_view bundleName);

  std::string ToString() const { return "{ Name = " + Name + " }"; }
  std::size_t GetHashCode() const;
  bool operator==(const AssetBundleDescription&) const = default;
};

}  // namespace rivetta
