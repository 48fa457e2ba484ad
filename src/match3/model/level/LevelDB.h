// A named collection of levels. Its configuration asset lists the files in assets/levels that belong
// to it; a file that cannot be read is logged and left out. Databases live until the application shuts
// down.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match3/model/level/LevelDefinition.h"

namespace rivetta::NXMatch3 {

class LevelDB {
 public:
  static constexpr std::string_view typeName = "NXMatch3.LevelDB";

  std::vector<LevelDefinition> levels;
  std::string currentLevelName;

  // The default database; null when it cannot be loaded.
  static LevelDB* instance();
  // The default one when there is none of that name. A name is looked up once: later calls give the
  // same database.
  static LevelDB* NamedInstance(std::string_view name);

  // The first level of exactly that name, or null.
  const LevelDefinition* Get(std::string_view levelName) const;
  // 0 when no level has the current name.
  int currentLevelIndex() const;
};

}  // namespace rivetta::NXMatch3
