#include "engine/platform/SettingsFile.h"

#include <algorithm>
#include <vector>

#include "engine/data/Records.h"
#include "engine/platform/FileSystem.h"

namespace rivetta {
namespace {

// A file of thousands of mistakes is a wrong file, and says so without filling the log.
constexpr std::size_t mostProblemsLogged = 20;

class Problems {
 public:
  explicit Problems(std::string_view fileName) : fileName(fileName) {}

  void Add(std::string_view line) {
    if (++count_ <= mostProblemsLogged) log::Error("{}", line);
  }
  void End() const {
    if (count_ > mostProblemsLogged)
      log::Error("{}: {} more problems", fileName, count_ - mostProblemsLogged);
  }
  std::size_t count() const { return count_; }

 private:
  std::string_view fileName;
  std::size_t count_ = 0;
};

// Reads the whole section, or else each of its fields on its own, so that every bad one is told; then the
// section keeps its defaults.
std::any ReadSection(const Json& section, const SettingsFile::Reader& reader, std::string_view where,
                     Problems& problems) {
  std::any record = reader.defaults();
  try {
    reader.overlay(section, record, where);
    return record;
  } catch (const DataError& error) {
    static const Json::Object noFields;
    const std::size_t earlier = problems.count();
    for (const auto& [field, value] : section.object() ? *section.object() : noFields) {
      try {
        reader.overlay(Json::Object{{field, value}}, record, where);
      } catch (const DataError& fieldError) {
        problems.Add(fieldError.what());
      }
    }
    if (problems.count() == earlier) problems.Add(error.what());
    return reader.defaults();
  }
}

}  // namespace

SettingsFile::SettingsFile(const std::filesystem::path& path, std::span<const Reader> readers)
    : fileName(path.string()) {
  if (!path.empty()) {
    sections = ParseJsonFile(FileSystem{}.Read(path), fileName);
    ReadContext(fileName).ExpectObject(sections);
  }
  if (!readers.empty()) ReadSections(readers);
}

void SettingsFile::ReadSections(std::span<const Reader> readers) {
  Problems problems(fileName);
  if (sections.object()) {  // none without a file
    for (const auto& [name, section] : *sections.object()) {
      const auto reader = std::ranges::find(readers, name, &Reader::section);
      if (reader == readers.end()) {
        problems.Add(fmt::format("{}: {}: no such section", fileName, name));
      } else {
        records.insert_or_assign(
            name, ReadSection(section, *reader, fmt::format("{}: {}", fileName, name), problems));
      }
    }
  }
  for (const Reader& reader : readers) {
    if (!records.contains(reader.section)) records.emplace(reader.section, reader.defaults());
  }
  problems.End();
}

}  // namespace rivetta
