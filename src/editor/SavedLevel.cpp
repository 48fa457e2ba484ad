#include "editor/SavedLevel.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <algorithm>

#include "app/helpers/NXUtil.h"
#include "engine/core/Log.h"
#include "engine/data/Records.h"
#include "engine/platform/Platform.h"
#include "match3/model/level/LevelFile.h"

namespace rivetta::NXMatch3 {
namespace {

constexpr std::string_view historyNames[] = {"undoList", "redoList"};

// Editing can leave a tutorial or the list of chips half made, elements off the board, no cell to play on
// yet and goals that the board cannot meet yet; every other rule holds for a draft too.
void ValidateDraft(LevelDefinition draft, const std::string& where) {
  for (TutorialMatch& match : draft.tutorialMatches) match.isEnabled = false;
  if (draft.generationSettings.isConfigured()) {
    for (ItemColor color : {ItemColor::Red, ItemColor::Green, ItemColor::Blue})
      draft.generationSettings.chipSettings.push_back({ChipType::Chip, color, 1});
  }
  ValidateUnfinishedLevel(draft, where);
}

void ValidateHistory(const std::vector<LevelDefinition>& history, const std::string& where) {
  for (std::size_t i = 0; i < history.size(); ++i) ValidateDraft(history[i], fmt::format("{}[{}]", where, i));
}

// The file with each list of its history cut to its `kept` newest steps, before they are read. Only the steps
// kept are copied.
Json KeepNewestHistory(Json file, std::size_t kept, const std::string& name) {
  std::size_t dropped = 0;
  for (const std::string_view key : historyNames) {
    const Json::Array* steps = file[key].array();
    if (!steps || steps->size() <= kept) continue;
    dropped += steps->size() - kept;
    file.Set(key, Json::Array(steps->end() - static_cast<std::ptrdiff_t>(kept), steps->end()));
  }
  if (dropped > 0) {
    log::Warning(
        "{}: its {} oldest steps of history are dropped, as the editor keeps {} undo and {} redo steps", name,
        dropped, kept, kept);
  }
  return file;
}

// The board holds width x height cells, and the editor keeps no more. A size that is out of bounds is
// refused by the checks after this.
std::size_t DropCellsBeyondSize(LevelDefinition& level) {
  const auto [width, height] = level.size;
  if (width < 1 || height < 1 || width > maxLevelSide || height > maxLevelSide) return 0;
  const auto cells = static_cast<std::size_t>(width * height);
  if (level.slots.size() <= cells) return 0;
  const std::size_t surplus = level.slots.size() - cells;
  level.slots.resize(cells);
  return surplus;
}

void DropCellsBeyondSize(SavedLevel& saved, const std::string& name) {
  std::size_t dropped = DropCellsBeyondSize(*saved.level);
  for (auto* history : {&saved.undoList, &saved.redoList}) {
    for (LevelDefinition& level : *history) dropped += DropCellsBeyondSize(level);
  }
  if (dropped > 0) log::Warning("{}: {} cells beyond the size of their level are dropped", name, dropped);
}

// What reading the text into values costs, found without reading them. That is mostly its count of values,
// not its length: "1,1,1" holds a value in every two bytes, a level one in about every ten. The values are
// every object, list and member or element after the first of its kind. A number, though, costs as much as
// its digits, and one of millions of them costs seconds.
struct Weight {
  std::size_t values = 0;
  // The most characters in a row outside texts that are neither punctuation nor spaces.
  std::size_t longestNumber = 0;
};

Weight WeightOf(std::string_view text) {
  Weight weight;
  bool isInText = false;
  std::size_t number = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (isInText) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        isInText = false;
    } else if (c == '"') {
      isInText = true;
    } else if (std::string_view("{}[],: \t\r\n").find(c) != std::string_view::npos) {
      weight.values += c == '{' || c == '[' || c == ',';
      number = 0;
    } else {
      weight.longestNumber = std::max(weight.longestNumber, ++number);
    }
  }
  return weight;
}

// A link at the folder's own name is followed no more than one beside the files in it, wherever it leads.
void RequireRealFolder(const SavedLevel::Path& folder) {
  const std::optional<std::string> what = Platform::current().fileSystem().WhatElseIsAt(folder);
  if (what && *what != KindOfFile(S_IFDIR)) {
    throw FileError(fmt::format("{} is {}, and no folder of levels", folder.string(), *what));
  }
}

}  // namespace

SavedLevel::Path SavedLevel::DirectoryPath() {
  return Platform::current().dataFolder().path() / "NXSavedStages";
}

std::optional<SavedLevel::Path> SavedLevel::FullPath(std::string_view name) {
  if (!IsBareFileName(name)) return std::nullopt;
  return (DirectoryPath() / name).replace_extension(".json");
}

std::vector<SavedLevel::Path> SavedLevel::ListFiles(const Path& folder) {
  RequireRealFolder(folder);
  FileSystem& disk = Platform::current().fileSystem();
  std::vector<Path> files = disk.List(folder);
  std::erase_if(files,
                [&](const Path& file) { return !IsExtensionCorrect(file) || disk.WhatElseIsAt(file); });
  return files;
}

void SavedLevel::RemoveUnnamedWork() {
  FileSystem& disk = Platform::current().fileSystem();
  RequireRealFolder(DirectoryPath());
  if (disk.IsTaken(UnnamedWorkPath())) disk.Remove(UnnamedWorkPath());
}

void SavedLevel::RemoveStaleDrafts() {
  try {
    RequireRealFolder(DirectoryPath());
  } catch (const FileError& error) {
    return log::Warning("Drafts are not looked for: {}", error.what());
  }
  Platform::current().fileSystem().RemoveStaleDrafts(DirectoryPath());
}

void SavedLevel::Save(const Path& path) const {
  const std::string text = WriteRecord(*this, {.enumsAsNumbers = true}).Dump();
  // A file that would not open again would hold the work in name only.
  if (text.size() > largestFile || WeightOf(text).values > largestValueCount) {
    throw FileError(fmt::format("{} is not written: the level with its history is more than a file may hold",
                                path.string()));
  }
  RequireRealFolder(path.parent_path());
  FileSystem& disk = Platform::current().fileSystem();
  disk.Replace(path, text);
  // A power cut just after would otherwise find the older file, or none, under its name. The new one is in
  // place already, so a failure is only told.
  try {
    disk.SyncFolder(path.parent_path());
  } catch (const FileError& error) {
    log::Warning("{} may lose its latest changes at a power cut: {}", path.string(), error.what());
  }
}

std::optional<SavedLevel> SavedLevel::Load(const Path& path, std::size_t historyKept) {
  FileSystem& disk = Platform::current().fileSystem();
  const std::string name = NameFromFullPath(path);
  const ReadContext file(name);
  RequireRealFolder(path.parent_path());
  std::optional<OpenedFile> opened;
  try {
    opened = disk.OpenToRead(path, FileSystem::FolderLink::refused);
  } catch (const NoFileError& error) {
    // One at the folder's name, put there since it was looked at, is no fault of the file's.
    if (error.path != path) throw;
    file.Fail(fmt::format("it is {}, and no level file", error.whatIsThere));
  }
  if (!opened) return std::nullopt;
  std::optional<std::string> text = opened->ReadAtMost(largestFile);
  opened.reset();
  if (!text) {
    file.Fail(
        fmt::format("it holds more than {} MB, more than any level with its history", largestFile >> 20));
  }
  if (!NXUtil::HasText(*text)) return std::nullopt;
  const Weight weight = WeightOf(*text);
  if (weight.values > largestValueCount) {
    file.Fail(
        fmt::format("it holds more than {} values, more than any level with its history", largestValueCount));
  }
  if (weight.longestNumber > longestNumber) {
    file.Fail(fmt::format("it holds a number of more than {} characters, longer than any in a level",
                          longestNumber));
  }

  Json json = ParseJsonFile(*text, name);
  text.reset();
  json = KeepNewestHistory(std::move(json), historyKept, name);
  SavedLevel saved;
  ReadRecord(json, saved, name);
  if (!saved.level) file.Fail("it holds no level");
  DropCellsBeyondSize(saved, name);
  ValidateDraft(*saved.level, name + ": level");
  ValidateHistory(saved.undoList, name + ": undoList");
  ValidateHistory(saved.redoList, name + ": redoList");
  return saved;
}

}  // namespace rivetta::NXMatch3
