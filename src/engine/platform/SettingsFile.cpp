#include "engine/platform/SettingsFile.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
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

  // Formats only the lines that are logged.
  template <class... Args>
  void Add(fmt::format_string<Args...> format, Args&&... args) {
    if (++count_ <= mostProblemsLogged) log::Error(format, std::forward<Args>(args)...);
  }
  void End() const {
    if (!isFull()) return;
    const std::size_t untold = count_ - mostProblemsLogged;
    log::Error("{}: {} more problem{}", fileName, untold, untold == 1 ? "" : "s");
  }
  std::size_t count() const { return count_; }
  bool isFull() const { return count_ > mostProblemsLogged; }

 private:
  std::string_view fileName;
  std::size_t count_ = 0;
};

bool IsField(std::string_view fields, std::string_view key) {
  while (!fields.empty()) {
    if (detail::TakeName(fields) == key) return true;
  }
  return false;
}

// Looks through a section that did not read for each of its problems, so that every one is told once: a
// member that names no field, and each value of the wrong kind, down to the entries of an object. Each look
// costs a throw, so once the log has had its fill, the rest of a field's entries are looked at together, as
// one problem.
class SectionProblems {
 public:
  SectionProblems(const SettingsFile::Reader& reader, std::string_view where, Problems& problems)
      : reader(reader), where(where), problems(problems) {}

  // The value at the current path does not read, for `problem`. When it is an object of the right kind, its
  // members that do not read are told in its place.
  void Tell(const Json& value, std::string problem) {
    const std::size_t earlier = problems.count();
    const Json::Object* members = value.object();
    if (members && (path.empty() || !problems.isFull()) && !ProblemWithOnly(Json::Object{})) {
      for (auto member = members->begin(); member != members->end(); ++member) {
        const auto& [key, memberValue] = *member;
        if (path.empty() && !IsField(reader.fields, key)) {
          problems.Add("{}: {}: no such field", where, key);
        } else if (!path.empty() && problems.isFull()) {
          if (auto restProblem = ProblemWithOnly(Json::Object(member, members->end())))
            problems.Add("{}", *restProblem);
          break;
        } else {
          path.push_back(key);
          if (auto memberProblem = ProblemWithOnly(memberValue)) Tell(memberValue, std::move(*memberProblem));
          path.pop_back();
        }
      }
    }
    if (problems.count() == earlier) problems.Add("{}", problem);
  }

 private:
  // The problem with a section that holds nothing but `value`, at the current path.
  std::optional<std::string> ProblemWithOnly(Json value) const {
    for (auto key = path.rbegin(); key != path.rend(); ++key) {
      value = Json::Object{{std::string(*key), std::move(value)}};
    }
    std::any record = reader.defaults();
    try {
      reader.overlay(value, record, where);
      return std::nullopt;
    } catch (const DataError& error) {
      return error.what();
    }
  }

  const SettingsFile::Reader& reader;
  std::string_view where;
  Problems& problems;
  std::vector<std::string_view> path;  // from the section to the value looked at
};

// The section over the defaults, or else the defaults, with each of its problems told.
std::any ReadSection(const Json& section, const SettingsFile::Reader& reader, std::string_view where,
                     Problems& problems) {
  std::any record = reader.defaults();
  try {
    reader.overlay(section, record, where);
    return record;
  } catch (const DataError& error) {
    SectionProblems(reader, where, problems).Tell(section, error.what());
    return reader.defaults();
  }
}

}  // namespace

SettingsFile::SettingsFile(const std::filesystem::path& path, std::span<const Reader> readers)
    : fileName(path.string()) {
  if (!path.empty()) {
    sections = ParseJsonFile(ReadText(path), fileName);
    ReadContext(fileName).ExpectObject(sections);
  }
  if (!readers.empty()) ReadSections(readers);
}

std::string SettingsFile::ReadText(const std::filesystem::path& path) {
  std::optional<std::string> text = FileSystem{}.ReadAtMost(path, largestFile);
  if (!text)
    throw FileError(fmt::format("{}: larger than {} MiB, the most that a settings file may hold",
                                path.string(), largestFile >> 20));
  return std::move(*text);
}

void SettingsFile::ReadSections(std::span<const Reader> readers) {
  Problems problems(fileName);
  if (sections.object()) {  // none without a file
    for (const auto& [name, section] : *sections.object()) {
      const auto reader = std::ranges::find(readers, name, &Reader::section);
      if (reader == readers.end()) {
        problems.Add("{}: {}: no such section", fileName, name);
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
