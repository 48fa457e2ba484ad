// The one tuning asset of the match-3 game. An experiment can switch it, so ask `instance()` at each
// use; an asset that was once loaded lives until the application shuts down, so references stay good.
//
// The board's own tuning is in the members below. Every action, preview and widget declares a record
// of its own beside its class and gets it by key, so this header needs to know none of them:
//
//   Match3Settings::instance().Get<ExplosionAction::Settings>("explosionSettings")
//
// The asset's file may name further files under "include". They are laid over the defaults in order,
// and the file's own members last. A record with bad data is logged and keeps its defaults.
// A curve that it leaves unset is linear, and is logged once unless the record has `hasOptionalCurves`.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/data/Records.h"
#include "match3/model/ChipType.h"
#include "match3/model/FloatRange.h"
#include "match3/model/ItemColor.h"
#include "match3/model/chips/ChipJumpBehaviour.h"
#include "match3/model/settings/GeneralSettings.h"
#include "match3/model/settings/PipeSettings.h"

namespace rivetta::NXMatch3 {

// Speeds are in cells a second. The ranges run from the bottom of the board to its top.
struct GravitySettings {
  float gravity = 0;
  float maxVelocity = 0;
  FloatRange gravityRange;
  FloatRange minVelocityRange;
  float minTimeStoppedBeforeMatch = 0.1f;
  RIVETTA_FIELDS(gravity, maxVelocity, gravityRange, minVelocityRange, minTimeStoppedBeforeMatch)
};

// The timing of car parts' hinges and turns.
struct PartSettings {
  bool useCurves = false;
  Curve timeCurve;
  RIVETTA_FIELDS(useCurves, timeCurve)
};

// The picture that stands for a kind of item in goals and dialogs.
struct ChipDisplaySettings {
  ChipType chipType = ChipType::Chip;
  ItemColor itemColor = ItemColor::Red;
  std::string displaySprite;
  RIVETTA_FIELDS(chipType, itemColor, displaySprite)
};

class Match3Settings {
 public:
  // The look of one colour in a colour set.
  struct ChipChange {
    ItemColor itemColor = ItemColor::Red;
    bool change = false;  // whether hue to scale apply
    float hue = 0;
    float saturation = 1;
    float brightness = 1;
    std::string textureReplace;
    float scale = 1;
    float boxHue = 0;
    float boxSaturation = 1;
    float boxBrightness = 1;
    RIVETTA_FIELDS(itemColor, change, hue, saturation, brightness, textureReplace, scale, boxHue,
                   boxSaturation, boxBrightness)
  };

  struct ChipColorSettings {
    std::string name;
    std::vector<ChipChange> chipChanges;
    bool hasBoxes = false;
    RIVETTA_FIELDS(name, chipChanges, hasBoxes)
  };

  struct MonsterColorSettings {
    ItemColor itemColor = ItemColor::Red;
    std::string material;
    RIVETTA_FIELDS(itemColor, material)
  };

  static constexpr std::string_view typeName = "NXMatch3.Match3Settings";

  int selectedColorSettings = 0;
  std::vector<ChipColorSettings> colorSettings;
  std::vector<MonsterColorSettings> monsterColorSettings;
  std::vector<ChipChange> chipChanges;
  PartSettings partSettings;
  std::vector<ChipDisplaySettings> chipDisplays;
  int maxPotentialMatchesAtStart = 8;
  float boosterPlaceDelay = 0.25f;
  float exitScrollSpeed = 0.5f;
  GeneralSettings generalSettings;
  GravitySettings gravitySettings;
  PipeSettings pipeSettings;
  ChipJumpBehaviour::Settings chipJumpSettings, powerupJumpSettings, horizontalRocketJumpSettings,
      verticalRocketJumpSettings, bombJumpSettings, discoBallJumpSettings, seekingMissleJumpSettings;
  RIVETTA_FIELDS(selectedColorSettings, colorSettings, monsterColorSettings, chipChanges, partSettings,
                 chipDisplays, maxPotentialMatchesAtStart, boosterPlaceDelay, exitScrollSpeed,
                 generalSettings, gravitySettings, pipeSettings, chipJumpSettings, powerupJumpSettings,
                 horizontalRocketJumpSettings, verticalRocketJumpSettings, bombJumpSettings,
                 discoBallJumpSettings, seekingMissleJumpSettings)

  // The asset that the experiment names, or else the usual one. Throws DataError when that or a file
  // it includes is missing, since no level can be played on the defaults.
  static Match3Settings& instance();
  static std::string FilenameToLoad();
  // Whether the next instance() turns to another asset than the one it gave last.
  static bool NeedsToLoadSingleton();
  // Set when the loaded asset is destroyed as the application shuts down. From then on instance()
  // throws rather than load it again.
  static bool applicationIsQuitting();

  // Read on first use. Shared by all boards: only tests write to it.
  template <class Settings>
  Settings& Get(std::string_view key);

  // Each is null when there is no such entry.
  const ChipColorSettings* GetColorSettings() const;
  const ChipChange* GetChipChange(ItemColor itemColor) const;
  const MonsterColorSettings* GeMonsterColorSettings(ItemColor itemColor) const;
  // The colour counts only for Chip and MonsterChip.
  const ChipDisplaySettings* GetChipDisplaySettings(ChipType chipType, ItemColor itemColor) const;

 private:
  struct Source {
    std::string name;
    Json json;
  };

  struct CachedRecord {
    std::string key;
    std::shared_ptr<void> record;
  };

  static Match3Settings Load(const std::string& name);
  void AddSource(const std::string& name, std::vector<std::string>& seen);
  static std::size_t NextTypeIndex();
  static void Report(const DataError& error);
  static void ReportIfUnset(std::string_view key, std::string_view field, const Curve& curve);
  static void ReportIfUnset(std::string_view /*key*/, std::string_view /*field*/, const auto& /*other*/) {}

  template <class T>
  void Overlay(std::string_view key, T& value) const;

  std::vector<Source> sources;
  std::vector<std::vector<CachedRecord>> recordsByType;
};

template <class Settings>
Settings& Match3Settings::Get(std::string_view key) {
  static const std::size_t typeIndex = NextTypeIndex();
  if (typeIndex >= recordsByType.size()) recordsByType.resize(typeIndex + 1);
  for (const CachedRecord& cached : recordsByType[typeIndex]) {
    if (cached.key == key) return *static_cast<Settings*>(cached.record.get());
  }

  auto record = std::make_shared<Settings>();
  Overlay(key, *record);
  if constexpr (Record<Settings> && !requires { Settings::hasOptionalCurves; }) {
    record->VisitFields([key](std::string_view names, const auto&... fields) {
      (ReportIfUnset(key, rivetta::detail::TakeName(names), fields), ...);
    });
  }
  recordsByType[typeIndex].push_back({std::string(key), record});
  return *record;
}

template <class T>
void Match3Settings::Overlay(std::string_view key, T& value) const {
  for (const Source& source : sources) {
    const Json* json = source.json.Find(key);
    if (!json) continue;
    try {
      T read = value;
      const ReadContext file(source.name);
      ReadValue(*json, read, file.Member(key));
      value = std::move(read);
    } catch (const DataError& error) {
      Report(error);
    }
  }
}

}  // namespace rivetta::NXMatch3
