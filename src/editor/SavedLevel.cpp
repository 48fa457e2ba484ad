#include "editor/SavedLevel.h"

#include <fmt/core.h>

#include <cstdlib>

#include "app/helpers/NXUtil.h"
#include "engine/data/Records.h"
#include "engine/platform/Platform.h"
#include "match3/model/level/LevelFile.h"

namespace rivetta::NXMatch3 {
namespace {

// Far beyond where resizing would ever push an element.
constexpr int farthestStray = 10000;

// Editing can leave a tutorial or the list of chips half made, elements off the board, no cell to play on
// yet and goals that the board cannot meet yet; every other rule holds for a draft too.
void ValidateDraft(LevelDefinition draft, const std::string& where) {
  const auto mayHaveStrayed = [](const auto& element) {
    const auto isWithin = [](IntVector2 v, int min, int max) {
      return std::min(v.x, v.y) >= min && std::max(v.x, v.y) <= max;
    };
    return isWithin(element.size, 1, maxLevelSide) &&
           isWithin(element.position, -farthestStray, farthestStray);
  };
  draft.tutorialMatches.clear();
  if (draft.generationSettings.isConfigured()) {
    for (ItemColor color : {ItemColor::Red, ItemColor::Green, ItemColor::Blue})
      draft.generationSettings.chipSettings.push_back({ChipType::Chip, color, 1});
  }
  std::erase_if(draft.burriedElements.elements, mayHaveStrayed);
  std::erase_if(draft.monsterElements.elements, mayHaveStrayed);
  ValidateUnfinishedLevel(draft, where);
}

void ValidateHistory(const std::vector<LevelDefinition>& history, const std::string& where) {
  for (std::size_t i = 0; i < history.size(); ++i) ValidateDraft(history[i], fmt::format("{}[{}]", where, i));
}

}  // namespace

SavedLevel::Path SavedLevel::DirectoryPath() {
  return Platform::current().dataFolder().path() / "NXSavedStages";
}

std::optional<SavedLevel::Path> SavedLevel::FullPath(std::string_view name) {
  if (!IsBareFileName(name)) return std::nullopt;
  return (DirectoryPath() / name).replace_extension(".json");
}

void SavedLevel::Save(const Path& path) const {
  Platform::current().fileSystem().Replace(path, WriteRecord(*this, {.enumsAsNumbers = true}).Dump());
}

std::optional<SavedLevel> SavedLevel::Load(const Path& path) {
  FileSystem& disk = Platform::current().fileSystem();
  const std::string text = disk.Exists(path) ? disk.Read(path) : "";
  if (!NXUtil::HasText(text)) return std::nullopt;

  const std::string name = NameFromFullPath(path);
  auto saved = ParseRecord<SavedLevel>(text, name);
  if (!saved.level) ReadContext(name).Fail("it holds no level");
  ValidateDraft(*saved.level, name + ": level");
  ValidateHistory(saved.undoList, name + ": undoList");
  ValidateHistory(saved.redoList, name + ": redoList");
  return saved;
}

}  // namespace rivetta::NXMatch3
