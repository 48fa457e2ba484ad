// The state of one board in play: its cells, the searches over them, its board-wide elements, the
// actions running on it, and the counters and flags of the run. It draws nothing and does not step
// itself; Match3Game does. It stays where it was created, since cells and searches point back at it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "match3/model/ChipType.h"
#include "match3/model/IntVector2.h"
#include "match3/model/ItemColor.h"
#include "match3/model/board/BoardComponent.h"
#include "match3/model/board/GameStats.h"
#include "match3/model/level/GeneratorSetup.h"

namespace rivetta {
class RandomProvider;
}

namespace rivetta::NXMatch3 {

class ActionManager;
class BubblesBoardComponent;
class BurriedElements;
class CarpetSpread;
class FindMatches;
class MonsterElements;
class PopulateBoard;
class PotentialMatches;
class PowerupActivations;
class PowerupCombines;
class Slot;

class Match3Board {
  // The members declared as references below live here, so that this header, which every rule
  // includes, needs none of theirs.
  struct Owned;
  std::unique_ptr<Owned> owned;

 public:
  // The matches of one move of the player.
  struct MatchesInBoard {
    int currentMove = 0;
    int matchesCount = 0;

    void AddMatch(int move);
  };

  // A count of match waves that lapses when none has come for a while.
  struct TimedCounter {
    static constexpr float window = 15;

    float timeLeft = 0;
    int eventCount = 0;

    void OnUserMadeMove() { *this = {.timeLeft = window}; }
    void Update(float deltaTime);
  };

  struct ChipCreateParams {
    ChipType chipType = ChipType::Unknown;
    ItemColor itemColor = ItemColor::Red;
    bool hasIce = false;
    int iceLevel = 0;
  };

  FindMatches& findMatches;         // the step's own
  FindMatches& findMatchesOutside;  // for searches between steps
  PopulateBoard& populateBoard;
  PotentialMatches& potentialMatches;
  PowerupCombines& powerupCombines;
  PowerupActivations& powerupActivations;
  RandomProvider& randomProvider;
  ActionManager& actionManager;
  ActionManager& nonChangeStateActionMenager;  // hints and tutorials, which change nothing
  BurriedElements& burriedElements;
  MonsterElements& monsterElements;
  CarpetSpread& carpet;

  IntVector2 size;
  std::vector<Slot*> slots;                  // by Index; null where the level has no cell
  std::vector<Slot*> sortedSlotsUpdateList;  // nearest to the end of their fall first
  std::vector<std::shared_ptr<BoardComponent>> boardComponents;
  std::shared_ptr<BubblesBoardComponent> bubblesBoardComponent;
  std::vector<ItemColor> availableColors;
  ChipGenerationSettings generationSettings;

  // No rule reads these.
  std::vector<ItemColor> selectedColors;
  int maxSelectedColorCount = 10;
  int randomNumber = 0;

  MatchesInBoard matchesInBoard;
  TimedCounter matchCounter;
  GameStats gameStats;

  bool isGameEnded = false;
  bool isBoardSettled = false;
  bool isShufflingBoard = false;
  bool ignoreEndConditions = false;
  bool isEndConditionReached = false;
  bool isInteractionSuspended = false;
  bool isPowerupSelectionActive = false;
  bool isUpdateSuspended = false;
  bool isGameSoundsSuspended = false;
  bool isAnyConveyorMoveSuspended = false;
  bool isDirtyInCurrentFrame = false;
  bool hasMoreMoves = false;  // the level places a more-moves chip

  int additionalMoves = 0;
  int collectedAdditionalMoves = 0;
  int powerupAnimationsInProgress = 0;
  int moveCountWhenConveyorTookAction = 0;
  int generatedChipsCount = 0;
  int userMovesCount = 0;
  int userScore = 0;
  int lastSettledMove = 0;
  int currentMatchesCount = 0;
  std::int64_t currentCoins = 0;

  std::int64_t currentFrameIndex = 0;
  std::int64_t lastFrameWhenUserMadeMove = 0;
  float currentTime = 0;
  float currentDeltaTime = 0;
  float lastTimeWhenUserMadeMove = 0;

  // Grows whenever a cell or a wall comes or goes; the cells' move-to lists are good until it does.
  int layoutRevision = 0;
  // Numbers the searches along gravity links, so that a cell can tell when one comes by again.
  std::int64_t upstreamSearchCount = 0;

  Match3Board();
  Match3Board(const Match3Board&) = delete;
  Match3Board& operator=(const Match3Board&) = delete;
  ~Match3Board();

  void Init(int width, int height);

  // Takes the cell over. The position must be on the board and still free.
  Slot* SetSlot(IntVector2 position, std::unique_ptr<Slot> slot);
  Slot* GetSlot(IntVector2 position) const {
    return IsInBoard(position) ? slots[static_cast<std::size_t>(Index(position))] : nullptr;
  }
  // Call once all cells, portals and jumps exist: fills the incoming links and the update order.
  void LinkSlots();

  int Index(IntVector2 position) const { return position.x + position.y * size.x; }
  IntVector2 PositionFromIndex(int index) const { return {index % size.x, index / size.x}; }
  bool IsInBoard(IntVector2 position) const {
    return position.x >= 0 && position.x < size.x && position.y >= 0 && position.y < size.y;
  }
  bool IsOutOfBoard(IntVector2 position) const { return !IsInBoard(position); }
  int DistanceOutsideBoard(IntVector2 position) const;

  void Add(std::shared_ptr<BoardComponent> boardComponent);

  void AddMatch() { matchesInBoard.AddMatch(userMovesCount); }
  void ResetMatchesInBoard() { matchesInBoard = {userMovesCount, 1}; }
  int currentMoveMatches() const { return matchesInBoard.matchesCount; }
  int totalAdditionalMoves() const { return additionalMoves + collectedAdditionalMoves; }
  bool isInteractionSuspendedBecausePowerupAnimation() const { return powerupAnimationsInProgress > 0; }

  int RandomRange(int min, int max);
  float RandomRange(float min, float max);
  // Of type Unknown when there is no preset or its roll fails.
  ChipCreateParams RandomChip(const GeneratorSlotSettings* preset);
  ChipCreateParams RandomChip();
  ItemColor RandomColor() { return RandomChip().itemColor; }

 private:
  const ChipSetting& PickByWeight(const std::vector<ChipSetting>& choices);
};

}  // namespace rivetta::NXMatch3
