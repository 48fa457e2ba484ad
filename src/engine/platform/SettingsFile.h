// The file named by --settings: one JSON object with a section for each area that needs an address, a key or
// a simulated plugin. Without a file every section has its defaults. It may hold secrets, so never log it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace rivetta {

class SettingsFile {
 public:
  // The empty path gives no settings. Throws when the file cannot be read or is not a JSON object.
  explicit SettingsFile(const std::filesystem::path& path);

  bool Has(std::string_view section) const { return sections.Find(section) != nullptr; }

  // A section as a record; its defaults when it is absent, or bad, which is logged. The caller includes
  // Records.h.
  template <class T>
  T Section(std::string_view section) const {
    T record{};
    try {
      if (Has(section)) ReadRecord(sections[section], record, fmt::format("{}: {}", fileName, section));
      return record;
    } catch (const DataError& error) {
      log::Error("{}", error.what());
      return T{};
    }
  }

 private:
  std::string fileName;
  Json sections;
};

}  // namespace rivetta
