// Turns the islands of a match search into destruction.
//
// A swap's islands go at once. A cascade's are first held for a moment by an action, which ends by
// calling FinishDestroySlots; one that a falling chip might still join is left for a later step.
#pragma once

#include <memory>
#include <vector>

namespace rivetta::NXMatch3 {

class BoltCollection;
class Island;
class Match3Game;
class Matches;
class Slot;
struct IslandDestruction;
struct SlotDestroyParams;
struct SwapParams;

class MatchProcessor {
 public:
  explicit MatchProcessor(Match3Game& game) : game(game) {}

  // `swapParams` is null for a cascade.
  void ProcessMatches(const Matches& matches, const std::shared_ptr<SwapParams>& swapParams);

  // Destroys the cells, hits each of their neighbours once, and starts the powerup's creation.
  void FinishDestroySlots(const IslandDestruction& island);

 private:
  struct SlotDestroyNeighbour {
    Slot* slotBeingDestroyed;
    Slot* neighbourSlot;
  };

  // Whether the island was taken.
  bool ProcessIsland(const Matches& matches, const Island& island,
                     const std::shared_ptr<SwapParams>& swapParams);
  void DestroyCascade(IslandDestruction island);
  void HitNeighbours(const IslandDestruction& island);
  void CreatePowerup(const IslandDestruction& island, BoltCollection& bolts);

  Match3Game& game;
  std::vector<SlotDestroyNeighbour> destroyNeighbourSlots;
};

}  // namespace rivetta::NXMatch3
