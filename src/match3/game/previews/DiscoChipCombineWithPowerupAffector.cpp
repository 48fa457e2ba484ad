/*
 * Converts the target chips while the move is still held, then exports an action that sets the
 * results off. As a bolt arrives, the chip in its cell is removed and a board action starts to
 * create a powerup there. canFinish holds the move back until those bolts have arrived and the
 * creating actions have ended, so that the exported action finds the powerups in place.
 */
#include "match3/game/previews/DiscoChipCombineWithPowerupAffector.h"

#include <algorithm>

#include "match3/game/Match3Game.h"
#include "match3/game/actions/destroy/DestroyChipActionGrow.h"
#include "match3/game/actions/disco/DiscoParams.h"
#include "match3/game/actions/matches/CreatePowerupAction.h"
#include "match3/game/previews/AffectorSettings.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/view/effects/LightingBolt.h"

namespace rivetta::NXMatch3 {

namespace {

// Sets the powerups off one after another. They are on the board by now, so cancelling does too.
class ExecuteAction : public IAffectorExportAction {
 public:
  ExecuteAction(Slot* originSlot, Slot* powerupSlot, std::vector<Slot*> replacedSlots)
      : originSlot(originSlot), powerupSlot(powerupSlot), replacedSlots(std::move(replacedSlots)) {}

  void Execute() override {
    // Held for the whole call, since the grow effect at the end still needs the chip after its
    // removal from the game.
    const auto discoBall = Shared(originSlot->chip());
    if (discoBall) discoBall->RemoveFromGame();

    const auto hit =
        DiscoBallHit(originSlot->canCarpetSpreadFromHere() || powerupSlot->canCarpetSpreadFromHere());
    powerupSlot->OnDestroySlot(hit);
    for (float order = 0; Slot * slot : replacedSlots) {
      // An activationDelay of 0.1 gives 0, 0.1 and 0.2 to the first three cells. One hit object
      // serves them all, so its delay is set just before each call.
      hit->activationDelay = DiscoBallAffector::settings().activationDelay * order++;
      slot->OnDestroySlot(hit);
    }
    if (discoBall) originSlot->game->board->actionManager.Start<DestroyChipActionGrow>(discoBall, originSlot);
  }

  void OnCancel() override { Execute(); }

 private:
  Slot* originSlot;
  Slot* powerupSlot;
  std::vector<Slot*> replacedSlots;
};

}  // namespace

void DiscoChipCombineWithPowerupAffector::Init(Slot* origin, Slot* powerupSlot, ChipType powerupType,
                                               Match3Game& level, const std::vector<Slot*>& slots) {
  // Begin reads the partner to aim the last bolt at it.
  otherSlot = powerupSlot;
  bombType = powerupType;
  creations.clear();
  globalLock().SuspendAll();
  Begin(level, origin, slots);
  for (const BoltSlot& target : boltSlots) {
    if (target.bolt) target.bolt->HideParticle();
  }
  ShowSaucer(bombType, ItemColor::Uncolored);
}

bool DiscoChipCombineWithPowerupAffector::ShouldReplace(const BoltSlot& target) const {
  // The ball and its partner stay what they are. The partner has a bolt in the list too, and its
  // arrival must not replace the powerup there.
  return target.slot != originSlot && target.slot != otherSlot;
}

bool DiscoChipCombineWithPowerupAffector::canFinish() const {
  const auto isWaiting = [this](const BoltSlot& target) {
    return ShouldReplace(target) && !target.hasArrived;
  };
  return std::ranges::none_of(boltSlots, isWaiting) && std::ranges::none_of(creations, &BoardAction::isAlive);
}

void DiscoChipCombineWithPowerupAffector::OnBoltArrived(std::size_t index) {
  if (ShouldReplace(boltSlots[index])) ReplaceChipWithPowerup(*boltSlots[index].slot);
}

void DiscoChipCombineWithPowerupAffector::ReplaceChipWithPowerup(Slot& slot) {
  // An empty cell has nothing to remove but gets its powerup all the same.
  if (const auto chip = Shared(slot.chip())) chip->RemoveFromGameWithPickupGoal(DiscoBallHit(false));

  const ChipType powerup = DrawConvertedType(*game, bombType);
  creations.push_back(game->board->actionManager.Start<CreatePowerupAction>(CreatePowerupAction::CreateParams{
      .game = game, .positionWherePowerupWillBeCreated = slot.position, .powerupToCreate = powerup}));
}

void DiscoChipCombineWithPowerupAffector::AddToInputAffectorExport(InputAffectorExport& affectorExport) {
  // The action gets its own list of cells, because Clear empties `boltSlots`.
  std::vector<Slot*> replacedSlots;
  for (const BoltSlot& target : boltSlots) {
    if (ShouldReplace(target)) replacedSlots.push_back(target.slot);
  }
  affectorExport.AddAction(std::make_shared<ExecuteAction>(originSlot, otherSlot, std::move(replacedSlots)));
}

}  // namespace rivetta::NXMatch3
