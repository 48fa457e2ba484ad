/*
 * Loads level collections on demand and hands out pointers to them. A name goes first through the
 * map of earlier answers, then through that of loaded databases, and on a miss its list asset is
 * loaded and each listed file is read and parsed. A name without a list falls back on the default
 * collection, and that answer is remembered too.
 */
#include "match3/model/level/LevelDB.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "app/singletons/PerRun.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetPath.h"
#include "engine/platform/FileSystem.h"
#include "match3/model/level/LevelFile.h"

namespace rivetta::NXMatch3 {
namespace {

struct LevelList {
  std::vector<std::string> levels;
  std::string _currentLevelName;
  RIVETTA_FIELDS(levels, _currentLevelName)
};

struct Databases {
  // Owns the databases. The pointers in byName and those given to callers point in here, and stay
  // good because a std::map does not move its entries when others are added.
  std::map<std::string, LevelDB, std::less<>> loaded;
  // What each name asked for gave, the default database where that name has none.
  std::map<std::string, LevelDB*, std::less<>> byName;
};

PerRun<Databases> databases;

// A level that gives itself no name goes by that of its file.
LevelDefinition LoadLevel(const std::string& fileName) {
  const std::string file = fmt::format("levels/{}.json", fileName);
  if (!IsBareFileName(fileName)) throw DataError(file + ": not the name of a file in levels/");
  LevelDefinition level = ParseLevel(FileSystem{}.Read(AssetPath(file)), file);
  if (level.name.empty()) level.name = fileName;
  return level;
}

LevelDB* Open(std::string_view name) {
  if (const auto known = databases->loaded.find(name); known != databases->loaded.end())
    return &known->second;
  const LevelList* list = resources::Load<LevelList>(name);
  // Leaving before the entry is made keeps an empty database out of `loaded`, where a later Open
  // would find it.
  if (!list) return nullptr;

  LevelDB& database = databases->loaded[std::string(name)];
  database.currentLevelName = list->_currentLevelName;
  for (const std::string& fileName : list->levels) {
    try {
      // A file that throws adds nothing, so indices count the levels that loaded: if the second of
      // three files fails, the third gets index 1.
      database.levels.push_back(LoadLevel(fileName));
    } catch (const std::runtime_error& error) {
      log::Error("{}", error.what());
    }
  }
  return &database;
}

}  // namespace

LevelDB* LevelDB::instance() { return Open(typeName); }

// A name that gives nothing is not looked up again.
LevelDB* LevelDB::NamedInstance(std::string_view name) {
  if (const auto known = databases->byName.find(name); known != databases->byName.end()) return known->second;
  LevelDB* named = Open(name);
  if (!named) named = instance();
  // When the default database is missing too, nothing is stored, and the next call tries both
  // again.
  if (named) databases->byName.emplace(name, named);
  return named;
}

const LevelDefinition* LevelDB::Get(std::string_view levelName) const {
  const auto level = std::ranges::find(levels, levelName, &LevelDefinition::name);
  return level != levels.end() ? &*level : nullptr;
}

int LevelDB::currentLevelIndex() const {
  const LevelDefinition* level = Get(currentLevelName);
  // Get points into `levels`, so the distance from its start is the index.
  return level ? static_cast<int>(level - levels.data()) : 0;
}

}  // namespace rivetta::NXMatch3
