// A rocket going off: two halves, back to back, along its row or column.
#pragma once

#include <memory>
#include <vector>

#include "match3/game/actions/RoutineAction.h"
#include "match3/model/ChipType.h"
#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

class Chip;
class FlyRocketPieceAction;
class Match3Game;
struct SwapParams;

class FlyLineRocketAction : public RoutineAction {
 public:
  struct Params {
    // Null for a rocket that a missile has carried.
    std::shared_ptr<Chip> bombChip{};
    Match3Game* game = nullptr;
    IntVector2 position{};
    ChipType rocketType = ChipType::HorizontalRocket;
    bool prelock = false;
    bool canUseScale = false;
    bool isHavingCarpet = false;
    std::shared_ptr<SwapParams> swapParams{};
  };

  void Init(Params params);

 private:
  Routine Run() override;
  void AddPiece(IntVector2 direction, bool ignoreOriginSlot);

  std::vector<std::shared_ptr<FlyRocketPieceAction>> pieceActions;
  Params flyParams;
};

}  // namespace rivetta::NXMatch3
