/*
 * Makes a level in two passes: a drawing in words, which DrawLevel turns into a board, and then
 * random settings, goals and refills laid over it. All choices draw on one generator in turn, so
 * adding, dropping or moving a single draw changes what the later ones give, and with them the
 * level that a seed stands for.
 */
#include "support/RandomLevel.h"

#include "engine/core/Random.h"
#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {

namespace {

// Words that DrawLevel reads, one of which may fill a cell; some, like "R+pot", already join two.
// The length of the list is the range of a draw, so a new word also changes the levels of existing
// seeds.
constexpr std::array pieceWords{"*",           "-",         "|",     "@",        "^",
                                ".",           "_",         "R",     "G",        "rock",
                                "rock2",       "snowrock1", "bunny", "bunny1",   "cookie",
                                "moves1",      "ginger",    "hat",   "hatbomb2", "hatrocket",
                                "hatmissile1", "gap",       "R+pot", "pot",      "B+monsterchip",
                                "R+monster4"};
constexpr std::array layerWords{
    "#",       "#3",     "net",   "chain",  "chain2", "ice",          "ice2",   "snow",  "basket",
    "basket2", "bubble", "hole",  "carpet", "slate2", "slate+buried", "buried", "wall<", "wall^>",
    "wallv",   "exit",   "jump",  "gen",    "in0",    "out0",         "in1",    "out1",  "belt>",
    "belt^",   "fall<",  "fall>", "fall^",  "fallv>", "fall"};
constexpr std::array goalKinds{ChipType::Box,
                               ChipType::Chain,
                               ChipType::BunnyChip,
                               ChipType::CookiePickup,
                               ChipType::FallingGingerbreadMan,
                               ChipType::PickupGrass,
                               ChipType::BurriedElement,
                               ChipType::Carpet,
                               ChipType::IceOnChip,
                               ChipType::GrowingElementPiece,
                               ChipType::RockBlocker,
                               ChipType::BasketBlocker,
                               ChipType::MonsterBlocker,
                               ChipType::Bomb};

class Designer {
 public:
  explicit Designer(int seed) : dice(seed) {}

  LevelDefinition Design() {
    LevelDefinition level = DrawLevel(Drawing());
    // Range leaves out its upper end, as the indexing in AnyOf needs, so this gives 4, 5 or 6.
    level.numChips = dice.Range(4, 7);
    level.suggestMoveType = static_cast<SuggestMoveType>(dice.Range(0, 7));
    level.isPreventingGeneratorChipMatching = Chance(30);
    level.goals = {.movesCount = dice.Range(5, 40), .goals = {Collect(ItemColor::Red, dice.Range(10, 120))}};
    // Each round has a 70% chance of another, which makes about 2.3 further goals on average, with
    // no fixed limit. Kinds may repeat, and an amount may be 0.
    while (Chance(70))
      level.goals.goals.push_back(Collect(AnyOf(goalKinds), dice.Range(0, 6), ItemColor::Red));
    if (Chance(40)) AddSpecialRefills(level);
    if (Chance(25)) level.burriedElements.elements.push_back({AnyCell(level), {2, 3}});
    if (Chance(25)) level.monsterElements.elements.push_back({AnyCell(level), {2, 2}, ItemColor::Blue, 6});
    return level;
  }

 private:
  Rows Drawing() {
    const int width = dice.Range(3, 10);
    // Drawn once for the whole board, so that some levels come out sparse and others crowded.
    const int clutter = dice.Range(5, 35);
    Rows rows(dice.Range(3, 10));
    for (std::string& row : rows) {
      // Decided for the row as a whole, so a belt runs across its full width.
      const bool isBelt = Chance(10);
      for (int x = 0; x < width; ++x) {
        // At a clutter of 30, three cells in ten get a word from the list and the rest "?". Layers
        // are then added for as long as the same chance holds, so a cell in the top row may end up
        // as "R+ice+net+gen". The space after it separates it from the next cell.
        row += Chance(clutter) ? AnyOf(pieceWords) : "?";
        while (Chance(clutter)) row += std::string("+") + AnyOf(layerWords);
        if (isBelt) row += "+belt<";
        // The first and last row are told by address. With at least three rows they are never the
        // same one.
        if (&row == &rows.front()) row += "+gen";
        if (&row == &rows.back()) row += "+exit";
        row += ' ';
      }
    }
    return rows;
  }

  void AddSpecialRefills(LevelDefinition& level) {
    level.generatorSlotSettings = {{.weight = 20,
                                    .hasIce = Chance(50),
                                    .iceLevel = 1,
                                    .chipSettings = {{ChipType::Bomb, ItemColor::Red, 1},
                                                     {ChipType::BunnyChip, ItemColor::Red, 1},
                                                     {ChipType::MonsterChip, ItemColor::Blue, 1}}}};
    level.extraFallingElements.fallingElementsList.resize(3);
    for (SlotDefinition& cell : level.slots) {
      // Index 0 is the one setup assigned above; any other would point past the list.
      if (Chance(30)) cell.generatorSettings.slotGeneratorSetupIndex = 0;
      if (Chance(30)) cell.generatorSettings.maxFallingElementsToGenerate = 2;
    }
  }

  // The draw is 0 to 99, so Chance(30) holds for 0 to 29.
  bool Chance(int percent) { return dice.Range(0, 100) < percent; }

  template <class T, std::size_t count>
  T AnyOf(const std::array<T, count>& choices) {
    return choices[dice.Range(0, static_cast<int>(count))];
  }

  // Looks only at the size of the board: the cell may be a gap or already taken.
  IntVector2 AnyCell(const LevelDefinition& level) {
    return {dice.Range(0, level.size.width), dice.Range(0, level.size.height)};
  }

  RandomGenerator dice;
};

}  // namespace

LevelDefinition RandomLevel(int seed) { return Designer(seed).Design(); }

}  // namespace rivetta::NXMatch3
