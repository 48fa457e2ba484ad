/*
 * Turns the definition of a level into a board that can be played. BuildBoard makes a BoardBuilder
 * for one call, and Build runs its steps in a fixed order: colours, then slots with their covers,
 * floor and pieces, then the links between slots, then conveyors, goals and input. Later steps
 * look up what earlier ones made: pieces can take their colour from the populated model, and
 * portals and jumps find their slots on the board. Belts and portals are read from the level once,
 * while the builder is constructed.
 */
#include "match3/game/board/BoardBuilder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "match3/game/Match3Game.h"
#include "match3/game/input/PlayerInput.h"
#include "match3/model/board/Slot.h"
#include "match3/model/board/TilesSlotsProvider.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/colouring/PopulateBoard.h"
#include "match3/model/obstacles/bubbles/BubblesBoardComponent.h"
#include "match3/model/obstacles/buried/BurriedElements.h"
#include "match3/model/obstacles/monsters/MonsterElements.h"
#include "match3/model/obstacles/spreading/CarpetSpread.h"
#include "match3/model/settings/Match3Settings.h"

namespace rivetta::NXMatch3 {

namespace {

constexpr int fallbackColorCount = 4;

// Unknown and RandomColor leave the choice open, so a cell with either falls through to the next
// source in DrawColor.
bool IsChosen(ItemColor color) { return color != ItemColor::Unknown && color != ItemColor::RandomColor; }

class BoardBuilder {
 public:
  explicit BoardBuilder(Match3Game& game) : game(game), board(*game.board), level(game.level) {}

  void Build() {
    game.outlines->ShowBoard(level, game.slotPhysicalSize.x);
    // Before CreateSlots, as DrawColor reads the colours that RandomPopulate lays out here.
    ChooseColors();
    CreateSlots();
    game.aiPlayer.Init(game);
    board.burriedElements.Init(&game, level);
    board.carpet.Init(&game, level);
    board.monsterElements.Init(&game, level);

    // This and LinkJumps need the whole grid: an exit or a landing cell may come later in the rows
    // than the slot that points to it.
    LinkPortals();
    LinkJumps();
    board.LinkSlots();
    AddConveyors();

    game.goals.Init(level, &game);
    game.extraFallingChips.setup = level.extraFallingElements;
    game.input->Init(game);
    game.SetHasBounceOnAllChips(false);
    game.outlines->RenderLayers(game);
    AddBubbles();
  }

 private:
  void ChooseColors() {
    for (ItemColor color : level.ChipColors()) {
      // Red, blue, red becomes red, blue: the first mention keeps its place. The list is added to
      // and not cleared, so the board must come in with none.
      if (std::ranges::count(board.availableColors, color) > 0) {
        log::Info("DUPLICATE AVAILABLE COLORS");
      } else {
        board.availableColors.push_back(color);
      }
    }
    board.populateBoard.RandomPopulate(
        level, {.availableColors = board.availableColors,
                .maxPotentialMatches = Match3Settings::instance().maxPotentialMatchesAtStart,
                .randomProvider = &board.randomProvider});
  }

  void CreateSlots() {
    // Row by row from the bottom, and DrawColor makes a random draw for each slot, so changing the
    // order changes what a given seed builds.
    for (int y = 0; y < level.size.height; ++y) {
      for (int x = 0; x < level.size.width; ++x) {
        const SlotDefinition& definition = *level.GetSlot({x, y});
        // An empty conveyor cell that is on no belt gets no slot, so later steps must test for
        // null when they look a cell up.
        const bool isGap =
            definition.chipType == ChipType::EmptyConveyorSpace && !belts.IsPartOfConveyor({x, y});
        if (definition.isPlayingSpace() && !isGap) CreateSlot(definition);
      }
    }
  }

  void CreateSlot(const SlotDefinition& definition) {
    Slot* slot = board.SetSlot(definition.position, EmptySlot(definition));
    if (slot->generatorSlotSettings) game.AddSpecialGenerator(slot);
    AddCovers(slot, definition);
    AddFloor(slot, definition);

    // Asked for even where a monster stands and no piece is made, so such a cell still uses up its
    // random draw.
    const ItemColor color = DrawColor(definition);
    if (!definition.IsMonsterInSlot(level)) CreatePiece(slot, definition, color);
    if (definition.gravitySettings.canJumpWithGravity) game.AddJumpRampToSlot(slot);
    if (definition.isExitForFallingChip) game.AddFallingElementExitToSlot(slot);
    // There may be none: a monster's cell or an EmptyChipSlot gets no piece.
    if (slot->chip()) slot->chip()->chipTag = definition.chipTag;
    if (definition.hasIce()) game.AddIceToSlot(slot, definition);
    // CreatePiece makes the conveyor space for that chip type, and the second test avoids making
    // another.
    if (definition.holeBlocker && definition.chipType != ChipType::EmptyConveyorSpace) {
      game.CreateEmptyConveyorSpace(slot);
    }
  }

  std::unique_ptr<Slot> EmptySlot(const SlotDefinition& definition) const {
    auto slot = std::make_unique<Slot>();
    slot->Init(&game);
    slot->position = definition.position;
    const auto& gravity = definition.gravitySettings;
    slot->gravity = {.up = gravity.up, .down = gravity.down, .left = gravity.left, .right = gravity.right};
    slot->isExitForFallingChip = definition.isExitForFallingChip;
    slot->generatorSettings = definition.generatorSettings;
    slot->canGenerateChip = definition.generatorSettings.isGeneratorOn;
    slot->generatorSlotSettings =
        level.GetGeneratorSlotSettings(definition.generatorSettings.slotGeneratorSetupIndex);
    slot->generatorSetup = level.GetGeneratorSetup(definition.position);
    return slot;
  }

  void AddCovers(Slot* slot, const SlotDefinition& definition) {
    if (definition.hasNet()) game.AddNetToSlot(slot);
    if (definition.hasBox()) game.AddBoxToSlot(slot, definition, level);
    if (definition.hasBubbles) game.AddBubblesToSlot(slot);
    if (definition.hasSnowCover()) game.AddSnowCoverToSlot(slot);
    if (definition.hasBasket()) game.AddBasketToSlot(slot, definition);
    if (definition.hasChain()) game.AddChainToSlot(slot, definition);
    if (definition.wallSettings.isWallActive()) game.AddWallToSlot(slot, definition);
  }

  // A single slate is built only where it has something to hide.
  void AddFloor(Slot* slot, const SlotDefinition& definition) {
    // Level 1 over a buried element is built, level 1 over nothing is not, and level 2 is built in
    // both cases.
    const int leastSlateLevel = level.burriedElements.HasElementsUnderPosition(slot->position) ? 1 : 2;
    if (definition.colorSlateLevel >= leastSlateLevel) game.AddSlotColorSlot(slot, definition);
    game.AddLightToSlot(slot, definition);
    game.AddBckLightToSlot(slot);
  }

  ItemColor DrawColor(const SlotDefinition& definition) {
    // Taken before the returns, needed or not, so each call makes one draw and fixing one cell's
    // colour does not shift the draws of later cells. The order of choice is the level's colour,
    // the populated one, then this.
    const auto drawn = static_cast<ItemColor>(board.RandomRange(0, fallbackColorCount));
    if (IsColorChip(definition.chipType) && IsChosen(definition.itemColor)) return definition.itemColor;
    const auto* filled = board.populateBoard.board.GetSlot(definition.position);
    return filled && IsChosen(filled->itemColor) ? filled->itemColor : drawn;
  }

  void CreatePiece(Slot* slot, const SlotDefinition& definition, ItemColor color) {
    using enum ChipType;
    switch (const ChipType type = definition.chipType) {
      case EmptyChipSlot: break;
      case Bomb:
      case HorizontalRocket:
      case VerticalRocket:
      case DiscoBall:
      case SeekingMissle: game.CreatePowerupInSlot(slot, type); break;
      case BunnyChip:
      case CookiePickup: game.CreateCharacterInSlot(slot, definition); break;
      case MoreMovesChip:
        game.CreateMoreMovesChip(slot, definition);
        board.hasMoreMoves = true;
        break;
      case FallingGingerbreadMan: game.CreateFallingElement(slot, type); break;
      case MagicHat: game.CreateMagicHat(slot); break;
      case MagicHatBomb:
      case MagicHatSeekingMissle:
      case MagicHatRocket: game.CreateMagicHatBomb(slot, definition); break;
      case GrowingElement: game.CreateGrowingElement(slot, definition); break;
      case EmptyConveyorSpace: game.CreateEmptyConveyorSpace(slot); break;
      case RockBlocker:
      case SnowRockBlocker: game.CreateRockBlocker(slot, definition); break;
      case MonsterChip: game.CreateChipInSlot(slot, type, color); break;
      // Plain coloured chips land here, and so does a type with no case of its own.
      default: game.CreateChipInSlot(slot, color); break;
    }
  }

  void LinkPortals() {
    for (int index = 0; index < std::ssize(portals); ++index) {
      // Skipped portals still use up their index. With three portals and the second invalid, the
      // pipes get 0 and 2, and the belts go on from 3 in AddConveyors.
      if (!portals[index].isValid()) continue;
      Slot* entrance = game.GetSlot(portals[index].entranceSlot->position);
      Slot* exit = game.GetSlot(portals[index].exitSlot->position);
      if (!entrance || !exit) continue;
      entrance->portalDestinationSlots.push_back(exit);
      game.AddPipe(entrance, false, index);
      game.AddPipe(exit, true, index);
    }
  }

  void LinkJumps() {
    for (Slot* slot : board.slots) {
      if (!slot || !level.GetSlot(slot->position)->gravitySettings.canJumpWithGravity) continue;
      for (Slot* target : slot->gravity.FindSlotsToWhichCanJumpTo(slot, &game)) {
        slot->jumpDestinationSlots.push_back(target);
        target->jumpOriginSlots.push_back(slot);
      }
    }
  }

  void AddConveyors() {
    ListSlotsProvider cells;
    cells.Init(&game);
    for (const SlotDefinition& definition : level.slots) {
      // Holes marked as part of a conveyor are left out, since belt cells come from the loop over
      // the belts below.
      if (definition.hasHoleInSlot() && !definition.isPartOfConveyor)
        cells.AddSlot({definition.position, true});
    }
    // The pipes of belts take the colours after those of the portals.
    int pipeIndex = static_cast<int>(portals.size());
    for (const ConveyorBelt& belt : belts.conveyorBeltList) {
      game.AddConveyorBelt(belt, pipeIndex++);
      for (const auto& segment : belt.segmentList) {
        for (const SlotDefinition& definition : segment.slotList) cells.AddSlot({definition.position, true});
      }
    }
    if (cells.GetAllSlots().empty()) {
      game.outlines->HideConveyors();
    } else {
      game.outlines->ShowConveyors(cells);
    }
  }

  void AddBubbles() {
    board.bubblesBoardComponent = std::make_shared<BubblesBoardComponent>();
    board.bubblesBoardComponent->Init(&game);
    board.Add(board.bubblesBoardComponent);
  }

  Match3Game& game;
  Match3Board& board;
  // Must stay above belts and portals, which are initialised from it in order of declaration.
  const LevelDefinition& level;
  const ConveyorBelts belts = level.GetConveyorBelts();
  const std::vector<LevelDefinition::Portal> portals = level.GetAllPortals();
};

}  // namespace

// The builder keeps references into game, whose board and level must be set beforehand.
void BuildBoard(Match3Game& game) { BoardBuilder(game).Build(); }

}  // namespace rivetta::NXMatch3
