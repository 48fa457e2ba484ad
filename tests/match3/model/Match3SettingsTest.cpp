/*
 * Checks how Match3Settings is put together from JSON assets and looked up. Each test builds a
 * HeadlessGame with replaced or overlaid assets and then asks for the singleton, so the game must
 * exist before the first instance() call. Records are read by name through Get, with a struct's
 * own initial values as the defaults. One test switches the settings and the stage list through
 * experiment properties, and the last fills a plain settings object by hand.
 */
#include <gtest/gtest.h>

#include "match3/model/level/Match3StagesDB.h"
#include "match3/model/settings/Match3Settings.h"
#include "services/experiments/NXAB.h"
#include "support/HeadlessGame.h"

namespace rivetta::NXMatch3 {
namespace {

const std::string asset(Match3Settings::typeName);

// The three defaults differ from each other and from the values in the files, so a result shows
// which layer it came from.
struct Probe {
  int a = 1, b = 2, c = 3;
  RIVETTA_FIELDS(a, b, c)
};

// Included files are laid down first, in list order, and the including file goes on top: a runs 1,
// 10, 20, 30, b runs 2, 10, 20, and c stays 3. "Second" includes itself, which must not send the
// loader round in circles.
TEST(Match3Settings, LaysItsFilesOverTheDefaultsInOrder) {
  HeadlessGame game{{.replacements = {
                         {asset, R"({"include": ["First", "Second"], "probe": {"a": 30}})"},
                         {"First", R"({"probe": {"a": 10, "b": 10},
                                       "gravitySettings": {"gravityRange": [4, 8]}})"},
                         {"Second", R"({"include": ["Second"], "probe": {"a": 20, "b": 20}})"},
                     }}};
  Match3Settings& settings = Match3Settings::instance();
  const Probe& probe = settings.Get<Probe>("probe");
  EXPECT_EQ((std::array{probe.a, probe.b, probe.c}), (std::array{30, 20, 3}));
  // A name that no file mentions gives the struct's defaults.
  EXPECT_EQ(settings.Get<Probe>("anotherProbe").a, 1);
  // Repeated calls return the same record, so callers may keep the reference.
  EXPECT_EQ(&settings.Get<Probe>("probe"), &probe);
  // Lerp holds its argument to the range: 1.5 gives the upper end 8, where plain extrapolation
  // from 4 to 8 would give 10.
  EXPECT_EQ(settings.gravitySettings.gravityRange.Lerp(1.5f), 8);
}

// One unknown field discards the whole record: a is valid and set to 5, yet the default 1 is what
// remains.
TEST(Match3Settings, ReportsABadRecordAndKeepsItsDefaults) {
  HeadlessGame game{{.overlays = {{asset, R"({"probe": {"a": 5, "d": 1}})"}}}};
  game.log.ExpectError("config/NXMatch3.Match3Settings.json: probe.d: no such field");
  EXPECT_EQ(Match3Settings::instance().Get<Probe>("probe").a, 1);
}

struct Swing {
  Curve in, out;
  RIVETTA_FIELDS(in, out)
};

// A curve that is not set returns the time it is given. It is evaluated twice, yet the warning
// must appear once, or an animation would fill the log frame by frame.
TEST(Match3Settings, WarnsOnceOfACurveThatIsNotSet) {
  HeadlessGame game{{.overlays = {{asset, R"({"swing": {"in": "easeIn"}})"}}}};
  for (float time : {0.25f, 0.5f})
    EXPECT_EQ(Match3Settings::instance().Get<Swing>("swing").out.Evaluate(time), time);
  EXPECT_EQ(game.log.Count("swing.out: no curve is set"), 1);
  EXPECT_EQ(game.log.Count("swing.in"), 0);
}

TEST(Match3Settings, RefusesToLoadWithoutAFileThatItIncludes) {
  // The game is built inside the checked block, so it does not matter whether the building or the
  // first instance() call throws. Its argument stands in parentheses because braces alone would
  // not keep the comma in it from splitting the macro's arguments.
  EXPECT_THROW(
      {
        HeadlessGame game({.replacements = {{asset, R"({"include": ["Lost"]})"}}});
        Match3Settings::instance();
      },
      DataError);
}

TEST(Match3Settings, AndTheStageListFollowTheExperimentWhenItsAssetsExist) {
  // "Slow" includes the usual settings and changes one value, so everything else must equal the
  // usual ones.
  HeadlessGame game{{.replacements = {
                         {"Slow", R"({"include": ["NXMatch3.Match3Settings"], "boosterPlaceDelay": 9})"},
                         {"Short", R"({"stages": [{}]})"},
                     }}};
  const auto choose = [](const std::string& settings, const std::string& stages) {
    NXAB::instance().optimize.Init({.defaultProperties = {.properties = {
                                                              {.name = "SettingsDBName", .strVal = settings},
                                                              {.name = "StagesDBName", .strVal = stages},
                                                          }}});
  };
  // Both are kept across the switches below, so loading other settings must leave the first
  // objects alive and in place.
  const Match3Settings& usual = Match3Settings::instance();
  const Match3StagesDB* usualStages = Match3StagesDB::instance();

  choose("Slow", "Short");
  // The switch itself loads nothing; the next instance() call does, and that clears the flag.
  EXPECT_TRUE(Match3Settings::NeedsToLoadSingleton());
  EXPECT_EQ(Match3Settings::instance().boosterPlaceDelay, 9);
  EXPECT_FALSE(Match3Settings::NeedsToLoadSingleton());
  EXPECT_EQ(Match3Settings::instance().gravitySettings.maxVelocity, usual.gravitySettings.maxVelocity);
  EXPECT_EQ(Match3StagesDB::instance()->stages.size(), 1u);

  // A name without an asset and a blank name both lead back to the very objects that were loaded
  // first, not to equal copies.
  choose("Lost", " ");
  EXPECT_TRUE(Match3Settings::NeedsToLoadSingleton());
  EXPECT_EQ(&Match3Settings::instance(), &usual);
  EXPECT_EQ(Match3StagesDB::instance(), usualStages);
}

TEST(Match3Settings, FindsLooksByKindAndColour) {
  Match3Settings settings;
  settings.chipDisplays = {{ChipType::Chip, ItemColor::Blue, "blue"},
                           {ChipType::Bomb, ItemColor::Blue, "bomb"}};
  // The bomb is listed as blue and still found for red, while an ordinary chip has to match in
  // colour.
  EXPECT_EQ(settings.GetChipDisplaySettings(ChipType::Bomb, ItemColor::Red), &settings.chipDisplays[1]);
  EXPECT_EQ(settings.GetChipDisplaySettings(ChipType::Chip, ItemColor::Red), nullptr);

  settings.colorSettings = {{.chipChanges = {{.itemColor = ItemColor::Blue}}}};
  EXPECT_TRUE(settings.GetChipChange(ItemColor::Blue));
  // Index 1 lies past the single entry; the lookup must then come back empty and not read beyond
  // the list.
  settings.selectedColorSettings = 1;
  EXPECT_FALSE(settings.GetChipChange(ItemColor::Blue));

  settings.pipeSettings.colorSettings = {{colors::black}, {colors::clear}};
  // With two entries an index of 5 still gives a colour, the second one.
  EXPECT_EQ(settings.pipeSettings.GetColor(5), colors::clear);
}

}  // namespace
}  // namespace rivetta::NXMatch3
