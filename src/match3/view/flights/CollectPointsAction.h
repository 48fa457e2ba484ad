// A score popup, and the rules for which destroys earn one. The points count once the popup has
// appeared, so a level without views scores nothing.
#pragma once

#include <vector>

#include "app/singletons/PerRun.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "match3/game/actions/RoutineAction.h"
#include "match3/model/ItemColor.h"

namespace rivetta::NXMatch3 {

class Chip;
class Match3Game;
struct IslandDestruction;
struct SlotDestroyParams;

class CollectPointsAction final : public RoutineAction {
 public:
  struct Settings {
    struct ColorForItemColor {
      ItemColor itemColor = ItemColor::Red;
      Color color;
      RIVETTA_FIELDS(itemColor, color)
    };

    bool enabled = false;
    bool enableForPowerupCreate = false;
    bool enableForPowerupBlow = false;  // powerups set off by a swap or a tap
    bool enableForGoals = false;
    int blockerCount = 30;
    int count = 60;
    int powerupCount = 100;
    float fadeFrom = 0;
    float fadeTo = 0;
    float scaleFrom = 0;
    float scaleTo = 0;     // for a move's first match
    float scaleToEnd = 0;  // after maxMatches more
    float scaleToBlocker = 0;
    int maxMatches = 0;
    Curve scaleCurve;
    float appearDuration = 0;
    Vec3 travelOffset{0};
    float travelDuration = 0;
    Curve travelFadeCurve;
    float finalAlpha = 0;
    std::vector<ColorForItemColor> itemColors;
    RIVETTA_FIELDS(enabled, enableForPowerupCreate, enableForPowerupBlow, enableForGoals, blockerCount, count,
                   powerupCount, fadeFrom, fadeTo, scaleFrom, scaleTo, scaleToEnd, scaleToBlocker, maxMatches,
                   scaleCurve, appearDuration, travelOffset, travelDuration, travelFadeCurve, finalAlpha,
                   itemColors)

    // White for a colour without an entry.
    Color GetColor(ItemColor itemColor) const;
  };

  struct InitArguments {
    int count = 0;
    int matchesCount = 0;
    Vec3 localPosition{0};
    Match3Game* game = nullptr;
    bool isBlocker = false;
    ItemColor itemColor = ItemColor::Unknown;

    // A move's second match earns double, and so on up to six times.
    void SetCount(int desiredCount, int numMatches);
  };

  static const Settings& settings();

  // Null arguments earn nothing.
  static void OnChipDestroy(Chip* chip, SlotDestroyParams* destroyParams);
  static void OnBlockerDestroy(Slot* slot, SlotDestroyParams* destroyParams);
  static void OnSlotDestroy(Slot* slot, SlotDestroyParams* destroyParams);
  static void OnIslandDestroy(const IslandDestruction& island);

  void Init(const InitArguments& arguments) { initArguments = arguments; }

 private:
  Routine Run() override;
  Routine Appear();
  Routine Drift();

  InitArguments initArguments;
  // The scratch list of OnIslandDestroy, shared by all popups: good only until its next call.
  static inline PerRun<std::vector<const Slot*>> slotsWithGoals;
  Handle<TransformBehaviour> transformToMove;
};

}  // namespace rivetta::NXMatch3
