// The file named by --settings: one JSON object with a section for each area that needs an address, a key or
// a simulated plugin. Without a file every section has its defaults. It may hold secrets, so never log it.
//
// The game reads every section that it knows once, at start, so that each mistake in the file is told then
// and only then: one line for each bad field, or bad entry of one, and for each section that nobody reads;
// past the first twenty, one line counts the rest. A bad section has its defaults wherever it is asked for.
#pragma once

#include <any>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace rivetta {

class SettingsFile {
 public:
  // How one section is read into its record. The caller includes Records.h.
  struct Reader {
    template <class T>
    static Reader Of(std::string_view section) {
      std::string_view fields;
      T{}.VisitFields([&](std::string_view names, auto&&...) { fields = names; });
      return {section, fields, [] { return std::any(T{}); },
              [](const Json& json, std::any& record, std::string_view where) {
                ReadRecord(json, std::any_cast<T&>(record), where);
              }};
    }

    std::string_view section;
    std::string_view fields;  // as "a, b, c"
    std::any (*defaults)();
    // Overlays the record; throws DataError.
    void (*overlay)(const Json& json, std::any& record, std::string_view where);
  };

  // Far more than any file of addresses, keys and prices needs.
  static constexpr std::size_t largestFile = 16 << 20;

  // The empty path gives no settings. Throws when the file cannot be read, is larger than `largestFile`, or
  // is not a JSON object. With readers, which name every section that the program knows, the sections are
  // read and the file's problems logged here; without, each section is read when it is asked for.
  explicit SettingsFile(const std::filesystem::path& path, std::span<const Reader> readers = {});

  // The file's text, for a program that reads it its own way. Throws when it cannot be read or is larger
  // than `largestFile`, having read no more than one byte past that.
  static std::string ReadText(const std::filesystem::path& path);

  bool Has(std::string_view section) const { return sections.Find(section) != nullptr; }

  // A section as a record; its defaults when it is absent or bad. A section that was not read at start is
  // read now, and a problem in it is logged now. The caller includes Records.h.
  template <class T>
  T Section(std::string_view section) const {
    if (const auto read = records.find(section); read != records.end()) {
      if (const T* record = std::any_cast<T>(&read->second)) return *record;
    }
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
  void ReadSections(std::span<const Reader> readers);

  std::string fileName;
  Json sections;
  std::map<std::string, std::any, std::less<>> records;  // by section, of those read at start
};

}  // namespace rivetta
