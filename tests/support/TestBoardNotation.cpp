/*
 * Translates between the text drawings of the tests and the game's level data. DrawLevel splits
 * rows into cells and cells into words; Word parts each name from its number or sides, and Apply
 * looks the name up and writes to the cell's definition or the level's lists. PieceAt goes the
 * other way for a board in play, with the same colour letters and table of pieces. An unknown word
 * or an uneven row throws.
 */
#include <map>
#include <ranges>
#include <sstream>
#include <stdexcept>

#include "match3/model/obstacles/SlotFiller.h"
#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {

namespace {

// The order matters: a letter's place is cast to ItemColor, and LetterOf uses the colour as an
// index to get the letter back. B, for instance, stands for the value 2.
constexpr std::string_view colorLetters = "RGBYPO";

const std::map<std::string, ChipType, std::less<>> pieces{
    {"?", ChipType::RandomChip},
    {".", ChipType::EmptyChipSlot},
    {"*", ChipType::Bomb},
    {"-", ChipType::HorizontalRocket},
    {"|", ChipType::VerticalRocket},
    {"@", ChipType::DiscoBall},
    {"^", ChipType::SeekingMissle},
    {"rock", ChipType::RockBlocker},
    {"snowrock", ChipType::SnowRockBlocker},
    {"bunny", ChipType::BunnyChip},
    {"cookie", ChipType::CookiePickup},
    {"moves", ChipType::MoreMovesChip},
    {"ginger", ChipType::FallingGingerbreadMan},
    {"hat", ChipType::MagicHat},
    {"hatbomb", ChipType::MagicHatBomb},
    {"hatrocket", ChipType::MagicHatRocket},
    {"hatmissile", ChipType::MagicHatSeekingMissle},
    {"gap", ChipType::EmptyConveyorSpace},
    {"pot", ChipType::GrowingElement},
    {"monsterchip", ChipType::MonsterChip},
};

const std::map<std::string, int SlotDefinition::*, std::less<>> numbers{
    {"#", &SlotDefinition::boxLevel},
    {"net", &SlotDefinition::netLevel},
    {"chain", &SlotDefinition::chainLevel},
    {"ice", &SlotDefinition::iceLevel},
    {"snow", &SlotDefinition::snowCoverLevel},
    {"basket", &SlotDefinition::basketLevel},
    {"slate", &SlotDefinition::colorSlateLevel},
    {"in", &SlotDefinition::portalEntranceIndex},
    {"out", &SlotDefinition::portalExitIndex},
};

const std::map<std::string, bool SlotDefinition::*, std::less<>> flags{
    {"bubble", &SlotDefinition::hasBubbles},
    {"hole", &SlotDefinition::holeBlocker},
    {"carpet", &SlotDefinition::hasCarpet},
    {"exit", &SlotDefinition::isExitForFallingChip},
};

// "chain2" or "wall<^": a name, and what follows it.
struct Word {
  explicit Word(const std::string& text) {
    const bool hasSides = text.starts_with("wall") || text.starts_with("belt") || text.starts_with("fall");
    // `chain2` is cut at its first digit into `chain` and `2`. The side words are cut after four
    // letters, so `wall<^` gives `wall` and `<^`. With no digit the length is npos, which takes
    // the whole word.
    name = text.substr(0, hasSides ? 4 : text.find_first_of("0123456789"));
    suffix = text.substr(name.size());
  }

  int Number(int fallback) const { return suffix.empty() ? fallback : std::stoi(suffix); }
  bool Has(char side) const { return suffix.find(side) != std::string::npos; }

  // Sides that are not named are set to false rather than left alone, which is why a bare `fall`
  // clears all four.
  void SetSides(auto& sides) const {
    sides.up = Has('^');
    sides.down = Has('v');
    sides.left = Has('<');
    sides.right = Has('>');
  }

  std::string name;
  std::string suffix;
};

void Apply(const Word& word, SlotDefinition& cell, LevelDefinition& level) {
  const std::string& name = word.name;
  // The size is checked because `find` looks for a substring and would take `RG` for a colour too.
  if (name.size() == 1 && colorLetters.find(name) != std::string::npos) {
    cell.chipType = ChipType::Chip;
    cell.itemColor = static_cast<ItemColor>(colorLetters.find(name));
  } else if (pieces.contains(name)) {
    // The number goes to magicHatItemsCount for a hat and to itemLevel for the rest: `hatbomb3`
    // sets the first to 3, `rock2` the second to 2.
    cell.chipType = pieces.at(name);
    (name.starts_with("hat") ? cell.magicHatItemsCount : cell.itemLevel) = word.Number(0);
  } else if (numbers.contains(name)) {
    cell.*numbers.at(name) = word.Number(1);
  } else if (flags.contains(name)) {
    cell.*flags.at(name) = true;
  } else if (name == "_") {
    cell.slotType = SlotType::Empty;
  } else if (name == "gen") {
    cell.generatorSettings.isGeneratorOn = true;
  } else if (name == "jump") {
    cell.gravitySettings.canJumpWithGravity = true;
  } else if (name == "fall") {
    word.SetSides(cell.gravitySettings);
  } else if (name == "wall") {
    word.SetSides(cell.wallSettings);
  } else if (name == "belt") {
    cell.isPartOfConveyor = true;
    // Each axis comes to -1, 0 or 1: `belt>` is (1, 0), `beltv` is (0, -1), and opposite sides
    // cancel out.
    cell.conveyorDirection = {word.Has('>') - word.Has('<'), word.Has('^') - word.Has('v')};
  } else if (name == "buried") {
    level.burriedElements.elements.push_back({.position = cell.position, .size = {1, 1}});
  } else if (name == "monster") {
    // Takes the colour that the cell has by now, so in `R+monster2` the R must come first.
    level.monsterElements.elements.push_back({cell.position, {1, 1}, cell.itemColor, word.Number(1)});
  } else {
    throw std::invalid_argument("A test board has no word \"" + name + "\"");
  }
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) {
    // Dropping empty parts lets a drawing line up its columns with extra spaces.
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

char LetterOf(const Chip& chip) {
  if (chip.canFormColorMatches()) return colorLetters.at(static_cast<std::size_t>(chip.itemColor));
  return std::ranges::find(pieces, chip.chipType, [](const auto& piece) { return piece.second; })
      ->first.front();
}

}  // namespace

LevelDefinition DrawLevel(const Rows& rows) {
  LevelDefinition level;
  // There must be a first row: it sets the width to which the others are held.
  level.size = {static_cast<int>(Split(rows.front(), ' ').size()), static_cast<int>(rows.size())};
  level.goals = {.movesCount = 50, .goals = {Collect(ItemColor::Gray, 1)}};
  level.EnsureSizeAndInit();

  // Drawings begin with the top row while y counts up from the bottom, so the last row becomes y =
  // 0.
  for (int y = 0; const std::string& row : rows | std::views::reverse) {
    const auto cells = Split(row, ' ');
    if (std::ssize(cells) != level.size.width) throw std::invalid_argument("Uneven test board row: " + row);
    for (int x = 0; const std::string& words : cells) {
      SlotDefinition& cell = *level.GetSlot({x++, y});
      cell.slotType = SlotType::PlayingSpace;
      // A cell starts empty, so `ice2` by itself lays ice with no chip in it.
      cell.chipType = ChipType::EmptyChipSlot;
      for (const std::string& word : Split(words, '+')) Apply(Word(word), cell, level);
    }
    ++y;
  }
  return level;
}

char TestBoard::PieceAt(IntVector2 cell) const {
  const Slot* slot = game().GetSlot(cell);
  if (!slot) return '_';
  // BoxLevel counts chains and nets as well, so the level's definition is asked whether the cell
  // has a box. This comes before the chip, which a box hides.
  if (BoxLevel(cell) > 0 && game().level.GetSlot(cell)->hasBox() && slot->isBlockingBurriedElement())
    return '#';
  if (slot->chip()) return LetterOf(*slot->chip());
  return slot->isEmpty() && !Find<SlotFiller>(cell) ? '.' : 'X';
}

}  // namespace rivetta::NXMatch3
