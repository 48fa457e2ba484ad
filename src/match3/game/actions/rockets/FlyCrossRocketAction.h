// Rockets along several rows and columns around one cell, the outer ones a little later. The action
// ends when the last pair is launched; the halves finish on their own.
#pragma once

#include <memory>
#include <vector>

#include "engine/data/Fields.h"
#include "match3/game/actions/RoutineAction.h"
#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

class Chip;
class FlyRocketPieceAction;
class InputAffectorExport;
class Match3Game;

class FlyCrossRocketAction : public RoutineAction {
 public:
  struct Settings {
    float delayBetweenRowsAndColumns = 0.3f;
    float delayForDistance = 0.05f;

    RIVETTA_FIELDS(delayBetweenRowsAndColumns, delayForDistance)
  };

  struct FlyParams {
    Match3Game* game = nullptr;
    IntVector2 originPosition{};
    int rows = 0;
    int columns = 0;
    bool prelockAll = false;
    bool useDelayBetweenRowsAndColumns = false;
    bool isHavingCarpet = false;
    // The powerups that the cross uses up.
    std::vector<std::shared_ptr<Chip>> bombChips{};
    // The cross takes its bolts.
    std::shared_ptr<InputAffectorExport> affectorExport{};
  };

  static const Settings& settings();

  void Init(FlyParams params);

 private:
  struct FlyDescriptor {
    IntVector2 position;
    IntVector2 direction;
    float delay;
    bool ignoreOriginSlot;
    std::shared_ptr<FlyRocketPieceAction> action{};
    bool isActivated = false;
  };

  Routine Run() override;
  void AddLines(int count, IntVector2 across, IntVector2 direction, float delay);
  void AddFlyDescriptorPair(IntVector2 position, IntVector2 direction, float delay);
  void CreateFlyPieceAction(FlyDescriptor& descriptor);
  // Whether all have been launched.
  bool LaunchPiecesDue(float time);

  FlyParams flyParams;
  Lock* globalLock = nullptr;
  std::shared_ptr<InputAffectorExport> affectorExport;
  std::vector<FlyDescriptor> flyDescriptors;
};

}  // namespace rivetta::NXMatch3
