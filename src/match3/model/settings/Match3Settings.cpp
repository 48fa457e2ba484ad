/*
 * Chooses, loads and caches the tuning asset, and answers lookups in its lists. instance() returns
 * the current asset while the experiment's name is unchanged; otherwise it resolves a file name
 * and loads that asset unless it is already in the map. Load first gathers the file and its
 * includes through AddSource and then overlays them on the default fields, so the order of sources
 * decides which value wins.
 */
#include "match3/model/settings/Match3Settings.h"

#include <algorithm>
#include <map>
#include <utility>

#include "app/singletons/PerRun.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "services/experiments/NXTest.h"

namespace rivetta::NXMatch3 {
namespace {

// Made before the assets, so that it outlives them at shut-down.
PerRun<bool> isApplicationQuitting;

// Copying is barred because current points into byName. A std::map does not move its entries when
// others are added, so references to earlier assets survive a switch.
struct LoadedAssets {
  LoadedAssets() = default;
  LoadedAssets(const LoadedAssets&) = delete;
  LoadedAssets& operator=(const LoadedAssets&) = delete;
  ~LoadedAssets() {
    if (bool* isQuitting = isApplicationQuitting.peek(); isQuitting && current) *isQuitting = true;
  }

  std::map<std::string, Match3Settings> byName;
  std::string experimentName;  // as it was when `current` was chosen
  std::string loadedSingletonName;
  Match3Settings* current = nullptr;
};

PerRun<LoadedAssets> loadedAssets;

// The flag has to be touched before the assets, because ~LoadedAssets writes to it.
LoadedAssets& Loaded() {
  *isApplicationQuitting;
  return *loadedAssets;
}

// The result points into the list, so it is good only while the list is unchanged. Of several
// matches the first wins.
template <class T, class Predicate>
const T* FindFirst(const std::vector<T>& list, Predicate isWanted) {
  const auto found = std::ranges::find_if(list, isWanted);
  return found != list.end() ? &*found : nullptr;
}

template <class T>
const T* FindByColor(const std::vector<T>& list, ItemColor color) {
  return FindFirst(list, [color](const T& entry) { return entry.itemColor == color; });
}

}  // namespace

Match3Settings& Match3Settings::instance() {
  // Once the loaded asset has gone with the application, it is not loaded again.
  if (*isApplicationQuitting && !loadedAssets.peek())
    throw DataError(std::string(typeName) + " already destroyed on application quit");
  std::string experimentName = NXTest::settingsDBName();
  LoadedAssets& loaded = Loaded();
  if (loaded.current && loaded.experimentName == experimentName) return *loaded.current;

  const std::string name = FilenameToLoad();
  // Load can throw. Nothing about the current choice has been changed at this point, so the
  // earlier asset stays current and the next call tries again.
  if (!loaded.byName.contains(name)) loaded.byName.emplace(name, Load(name));
  // This is the name asked for, not the file found. If the experiment names a missing asset, the
  // usual one is loaded, yet later calls still match here and skip the resource check.
  loaded.experimentName = std::move(experimentName);
  loaded.loadedSingletonName = name;
  loaded.current = &loaded.byName.at(name);
  return *loaded.current;
}

bool Match3Settings::NeedsToLoadSingleton() {
  const LoadedAssets& loaded = Loaded();
  // File names are compared, so moving between two experiments that both fall back to the usual
  // asset needs no load.
  return !loaded.current || loaded.loadedSingletonName != FilenameToLoad();
}

bool Match3Settings::applicationIsQuitting() { return *isApplicationQuitting; }

std::string Match3Settings::FilenameToLoad() {
  const std::string name = NXTest::settingsDBName();
  return !name.empty() && resources::Exists(name) ? name : std::string(typeName);
}

Match3Settings Match3Settings::Load(const std::string& name) {
  log::Info("Loading singleton from {}", name);
  Match3Settings settings;
  std::vector<std::string> seen;
  settings.AddSource(name, seen);
  settings.VisitFields([&settings](std::string_view names, auto&... fields) {
    (settings.Overlay(rivetta::detail::TakeName(names), fields), ...);
  });
  return settings;
}

// Includes are added before the file that names them, so the including file is laid on later and
// overrides them. If A includes B and C, and B includes C, the sources end up as C, B, A.
void Match3Settings::AddSource(const std::string& name, std::vector<std::string>& seen) {
  // A name is noted before its includes are read, so files that include each other do not recurse
  // for ever, and a shared file is read once.
  if (std::ranges::count(seen, name) > 0) return;
  seen.push_back(name);

  Source source{ResourceStore::FileName(name), ResourceStore::current().ReadJson(name)};
  if (const Json* list = source.json.Find("include")) {
    std::vector<std::string> includes;
    const ReadContext file(source.name);
    // A malformed include list is not caught here, unlike a bad record in Overlay, so it fails the
    // whole load.
    ReadValue(*list, includes, file.Member("include"));
    for (const std::string& include : includes) AddSource(include, seen);
  }
  sources.push_back(std::move(source));
}

// Each Settings type that Get is used with takes one number, on its first call. The numbers are
// shared by all assets, which is why Get may have to grow recordsByType.
std::size_t Match3Settings::NextTypeIndex() {
  static std::size_t count = 0;
  return count++;
}

void Match3Settings::Report(const DataError& error) { log::Error("{}", error.what()); }

void Match3Settings::ReportIfUnset(std::string_view key, std::string_view field, const Curve& curve) {
  if (!curve.isSet()) log::Warning("{}: {}.{}: no curve is set, so it is linear", typeName, key, field);
}

const Match3Settings::ChipColorSettings* Match3Settings::GetColorSettings() const {
  const bool isSelected = selectedColorSettings >= 0 && selectedColorSettings < std::ssize(colorSettings);
  return isSelected ? &colorSettings[selectedColorSettings] : nullptr;
}

// Searches the selected colour set, not the asset's own chipChanges list.
const Match3Settings::ChipChange* Match3Settings::GetChipChange(ItemColor itemColor) const {
  const ChipColorSettings* colors = GetColorSettings();
  return colors ? FindByColor(colors->chipChanges, itemColor) : nullptr;
}

const Match3Settings::MonsterColorSettings* Match3Settings::GeMonsterColorSettings(
    ItemColor itemColor) const {
  return FindByColor(monsterColorSettings, itemColor);
}

const ChipDisplaySettings* Match3Settings::GetChipDisplaySettings(ChipType chipType,
                                                                  ItemColor itemColor) const {
  return FindFirst(chipDisplays, [=](const ChipDisplaySettings& display) {
    return display.chipType == chipType && (!IsColorChip(chipType) || display.itemColor == itemColor);
  });
}

}  // namespace rivetta::NXMatch3
