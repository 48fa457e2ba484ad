// Marks an object as made from linked geometry.
#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

// Keeps the link path and the way of copying as data, and derives the link's name from the path:
// "[Engine]/Block/Cover" gives "Engine".
class PartTemplate : public Component {
 public:
  enum class CopyType { CopyAllChildren, CopyRoot };

  std::string path;
  CopyType copyType = CopyType::CopyAllChildren;
  RIVETTA_FIELDS(path, copyType)

  std::string linkName() const {
    // Without a slash, find gives npos and the whole path is taken.
    std::string name = path.substr(0, path.find('/'));
    std::erase_if(name, [](char letter) { return letter == '[' || letter == ']'; });
    return name;
  }
};
RIVETTA_ENUM_NAMES(PartTemplate::CopyType, CopyAllChildren, CopyRoot)

}  // namespace rivetta
