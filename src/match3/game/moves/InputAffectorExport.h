// What a move's preview hands over to the move itself, so that the destruction starts from the
// picture the player was already looking at: its bolts, and work it has put off until the commit.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

class BoltCollection;
class ChipAffectorBase;
class LightingBolt;
class Slot;

using Bolts = std::vector<Handle<LightingBolt>>;

class IAffectorExportAction {
 public:
  virtual ~IAffectorExportAction() = default;
  virtual void Execute() = 0;
  virtual void OnCancel() = 0;
};

// The bolts that a preview drew from one cell.
struct InputAffectorForSlot {
  void PutAllBoltsIn(BoltCollection& collection);
  // Removes the bolts from the game.
  void Clear();

  Slot* slot = nullptr;
  Bolts bolts;
};

class InputAffectorExport {
 public:
  void AddChipAffector(std::shared_ptr<ChipAffectorBase> affector);
  void ExecuteOnAfterDestroy();

  void AddAction(std::shared_ptr<IAffectorExportAction> action);
  bool hasActions() const { return !actions.empty(); }
  void ExecuteActions();

  InputAffectorForSlot* GetInputAffectorForSlot(const Slot* slot);
  // Takes the bolt between two positions out of the export; null when there is none.
  LightingBolt* GetLigtingBoltForSlots(IntVector2 start, IntVector2 end);

  // Removes the bolts that nobody took and cancels the actions that nobody executed.
  void Clear();

  std::vector<InputAffectorForSlot> affectorExports;

 private:
  std::vector<std::shared_ptr<IAffectorExportAction>> actions;
  std::vector<std::shared_ptr<ChipAffectorBase>> chipAffectors;
};

}  // namespace rivetta::NXMatch3
