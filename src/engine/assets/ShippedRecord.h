// Data files that ship with the game and never change, such as clips and particle effects.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Records.h"
#include "engine/platform/AssetPath.h"
#include "engine/platform/FileSystem.h"

namespace rivetta {

// By its path in the assets folder; read once for the whole process. A missing or bad file is logged and
// gives the record's defaults.
template <class T>
std::shared_ptr<const T> ShippedRecord(const std::string& file) {
  static std::map<std::string, std::shared_ptr<const T>> loaded;
  try {
    std::shared_ptr<const T>& record = loaded[file];
    if (!record) record = std::make_shared<const T>(ParseRecord<T>(FileSystem{}.Read(AssetPath(file)), file));
    return record;
  } catch (const std::runtime_error& error) {
    log::Error("{}", error.what());
    return std::make_shared<const T>();
  }
}

}  // namespace rivetta
