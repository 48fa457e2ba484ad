/*
 * Turns JSON into a checked level and a level back into JSON. Reading fills the plain fields
 * first; a drawn board then supplies size and cells, where other files list them. Both ways meet
 * in ValidateLevel, after which the cells are numbered. Writing gives the list of cells even for a
 * level that was once drawn.
 */
#include "match3/model/level/LevelFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "engine/data/Records.h"

namespace rivetta::NXMatch3 {
namespace {

// The place of a letter is cast to ItemColor, so the order must follow that enum: B is at 2 and
// becomes the colour with value 2.
constexpr std::string_view colorLetters = "RGBYPO";

// Separators in a row give no empty words, so rows may be padded with extra spaces to line up. The
// words are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(separator), text.size());
    if (end > 0) words.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return words;
}

// Turns the "board" and "legend" of a file into the size and cells of its level.
class DrawingReader {
 public:
  // Keeps a reference to the legend inside `json`, so `json` must outlive the reader.
  DrawingReader(const Json& json, const ReadContext& file)
      : legend(json["legend"]), atBoard(file.Member("board")), atLegend(file.Member("legend")) {
    if (!legend.isNull()) atLegend.ExpectObject(legend);
    ReadValue(json["board"], rows, atBoard);
  }

  void Draw(LevelDefinition& level) const {
    // The first row sets the width that the others are held to.
    const std::size_t width = rows.empty() ? 0 : Split(rows.front(), ' ').size();
    if (width == 0 || width > maxLevelSide || rows.size() > maxLevelSide) {
      atBoard.Fail(fmt::format("expected 1 to {0} rows of 1 to {0} cells", maxLevelSide));
    }
    level.size = {static_cast<int>(width), static_cast<int>(rows.size())};
    level.EnsureSizeAndInit();

    // Rows are drawn from the top down, so the first cell in a column that is not a hole is its
    // top one.
    std::vector<bool> hasCellAbove(width);
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const ReadContext atRow = atBoard.Element(row);
      const std::vector<std::string_view> cells = Split(rows[row], ' ');
      if (cells.size() != width) atRow.Fail(fmt::format("expected {} cells, as in the first row", width));
      for (std::size_t x = 0; x < width; ++x) {
        if (cells[x] == "_") continue;
        // The drawing starts with the top row but the list with the bottom one, so rows are
        // flipped: in 2 rows of 4 cells, the second cell of the first row goes to 1 + (2 - 1 - 0)
        // * 4 = 5.
        DrawCell(level.slots[x + (rows.size() - 1 - row) * width], cells[x], !hasCellAbove[x], atRow);
        hasCellAbove[x] = true;
      }
    }
  }

 private:
  void DrawCell(SlotDefinition& slot, std::string_view cell, bool isTop, const ReadContext& at) const {
    slot.slotType = SlotType::PlayingSpace;
    ApplyLegend("*", slot);
    if (isTop) ApplyLegend("top", slot);
    for (std::string_view name : Split(cell, '+')) {
      // The legend is asked before the colour letters, so an entry named "R" takes the place of
      // the red chip. Parts are laid on from left to right, and a later one overrides the fields
      // it shares with an earlier one.
      if (name == "." || ApplyLegend(name, slot)) continue;
      // The length is tested because find also matches longer pieces: "GB" would be found at 1.
      const std::size_t color = name.size() == 1 ? colorLetters.find(name) : std::string_view::npos;
      if (color == std::string_view::npos) at.Fail(fmt::format("\"{}\" is not in the legend", name));
      slot.chipType = ChipType::Chip;
      slot.itemColor = static_cast<ItemColor>(color);
    }
  }

  bool ApplyLegend(std::string_view name, SlotDefinition& slot) const {
    const Json* fields = legend.Find(name);
    if (fields) ReadValue(*fields, slot, atLegend.Member(name));
    return fields != nullptr;
  }

  const Json& legend;
  const ReadContext atBoard;
  const ReadContext atLegend;
  std::vector<std::string> rows;
};

Json WithoutDrawing(const Json::Object& members) {
  Json::Object rest = members;
  std::erase_if(rest, [](const auto& member) { return member.first == "board" || member.first == "legend"; });
  return rest;
}

}  // namespace

LevelDefinition ReadLevel(const Json& json, std::string_view file) {
  const ReadContext at(file);
  LevelDefinition level;
  if (json.Find("board")) {
    if (json.Find("slots") || json.Find("size"))
      at.Member("board").Fail("a drawn board takes no size or slots");
    ReadValue(WithoutDrawing(at.ExpectObject(json)), level, at);
    DrawingReader(json, at).Draw(level);
  } else {
    ReadValue(json, level, at);
  }
  // Must come before the padding below, which would hide a list with too few cells and would grow
  // to whatever size the file claims.
  ValidateLevel(level, file);
  level.EnsureSizeAndInit();
  return level;
}

LevelDefinition ParseLevel(std::string_view text, std::string_view file) {
  return ReadLevel(ParseJsonFile(text, file), file);
}

Json WriteLevel(const LevelDefinition& level) { return WriteRecord(level, {.omitDefaults = true}); }

}  // namespace rivetta::NXMatch3
