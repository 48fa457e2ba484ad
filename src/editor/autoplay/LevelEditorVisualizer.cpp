/*
 * Shows the current level of a level database, edits it in place, and runs it for a player, an AI
 * player or a series of tests. Nearly everything goes through level(), which points into the
 * database, so edits change the database's own level. Update redraws only when the level's index
 * or name changes; after an edit of its contents, Refresh has to be called. Generator setups are
 * drawn as stacks above the board, and hit testing uses the same start positions as drawing.
 */
#include "editor/autoplay/LevelEditorVisualizer.h"

#include <algorithm>

#include "app/runtime/RandomProvider.h"
#include "editor/LevelResizing.h"
#include "editor/widgets/LevelEditorElements.h"
#include "editor/widgets/LevelEditorGeneratorSetup.h"
#include "editor/widgets/LevelEditorSlot.h"
#include "engine/core/Log.h"
#include "match3/game/Match3GameParams.h"
#include "match3/model/colouring/PopulateBoard.h"
#include "match3/model/level/LevelDB.h"
#include "match3/model/settings/Match3Settings.h"

namespace rivetta::NXMatch3 {
namespace {

constexpr int smallestTrimmedSide = 3;
constexpr float gapBetweenSetups = 50;

// Resizing can leave a setup outside the board, where GetSlot finds no cell; such a setup counts
// as switched off.
bool IsSwitchedOn(const LevelDefinition& level, const GeneratorSetup& setup) {
  const SlotDefinition* slot = level.GetSlot(setup.position);
  return slot && slot->generatorSettings.isGeneratorOn;
}

}  // namespace

LevelDB* LevelEditorVisualizer::levelDB() const {
  return levelDBName.empty() ? LevelDB::instance() : LevelDB::NamedInstance(levelDBName);
}

std::string LevelEditorVisualizer::levelName() const { return levelDB() ? levelDB()->currentLevelName : ""; }

void LevelEditorVisualizer::SetLevelName(const std::string& name) {
  log::Info("Changed level Name {}", name);
  if (LevelDB* database = levelDB()) database->currentLevelName = name;
}

// Null without a database or with an empty one. The pointer leads into the database's list, so it
// should not be kept across changes to that list.
LevelDefinition* LevelEditorVisualizer::level() const {
  LevelDB* database = levelDB();
  return database && !database->levels.empty() ? &database->levels[database->currentLevelIndex()] : nullptr;
}

void LevelEditorVisualizer::OnEnable() {
  NXUtil::Show(buttonsContainer);
  NXUtil::ChangeText(buttonLabel, "Play Game");
}

// During a run the buttons stay, as one of them then reads "Stop Game".
void LevelEditorVisualizer::OnDisable() { NXUtil::SetActive(buttonsContainer, isGamePlaying); }

void LevelEditorVisualizer::Update() {
  LevelDefinition* current = level();
  if (!current) return;
  if (current->versionIndex != lastShownLevelIndex || current->name != lastShownLevelName)
    ShowLevel(*current);
  test.Update();
}

void LevelEditorVisualizer::Refresh() {
  if (LevelDefinition* current = level()) ShowLevel(*current);
}

// Drawing also completes the level's own grid through EnsureSizeAndInit, so the level in the
// database may change here.
void LevelEditorVisualizer::ShowLevel(LevelDefinition& shownLevel) {
  lastShownLevelIndex = shownLevel.versionIndex;
  lastShownLevelName = shownLevel.name;
  shownLevel.EnsureSizeAndInit();

  const Vec2 scales = FillingScales(shownLevel);
  // The larger scale makes the board cover the container, and it may reach beyond it along one
  // axis. For a 900 x 1200 container and a 900 x 900 board the scales are 1 and 1.33, and the
  // board is drawn 1200 wide.
  DrawBoard(shownLevel, std::max(scales.x, scales.y));
  monsterElementPool.ShowEach<LevelEditorMonster>(
      shownLevel.monsterElements.elements,
      [&](auto& widget, const auto& monster) { widget.Init(*this, shownLevel, monster); });
  ShowGeneratorSetups(shownLevel);
}

void LevelEditorVisualizer::ShowGeneratorSetups(const LevelDefinition& shownLevel) {
  generatorSetupPool.Clear();
  // The index counts the setups that are skipped too, since GetStartPositionForGeneratorSetup
  // looks the setup up in the full list.
  for (int index = 0; index < std::ssize(shownLevel.generatorSetups); ++index) {
    const GeneratorSetup& setup = shownLevel.generatorSetups[index];
    if (!IsSwitchedOn(shownLevel, setup)) continue;
    auto& widget = *generatorSetupPool.Next<LevelEditorGeneratorSetup>(true);
    widget.Init(setup, GetStartPositionForGeneratorSetup(index));
    widget.gameObject().SetLocalPosition(Vec3(0));
  }
  generatorSetupPool.HideNotActive();
}

// Needs a current level. The marker is drawn at half a cell's size, at the centre of the given
// cell.
void LevelEditorVisualizer::ShowMarker(const SlotDefinition& slotDefinition) {
  markerSlot->Init(*level(), slotDefinition);
  GameObject& marker = markerSlot->gameObject();
  marker.SetActive(true);
  marker.SetLocalScale({0.5f, 0.5f, 1});
  marker.SetLocalPosition(GetLocalPosition(*level(), slotDefinition.position));
}

void LevelEditorVisualizer::HideMarker() { NXUtil::Hide(markerSlot); }

void LevelEditorVisualizer::ClearPools() {
  for (UIElementPool* pool : {&slotPool, &burriedElementPool, &monsterElementPool, &generatorSetupPool}) {
    pool->DestroyObjectsFromPool();
  }
  GameObject& old = markerSlot->gameObject();
  // The marker is made from the slot template as well, so it is renewed along with the pools. The
  // new one takes over the parent, place and scale, and markerSlot points to it before the old one
  // is destroyed.
  GameObject& fresh = slotPool.templateObject->Instantiate(old.parent(), false);
  fresh.SetLocalPosition(old.localPosition());
  fresh.SetLocalScale(old.localScale());
  markerSlot = fresh.GetComponent<LevelEditorSlot>();
  Destroy(old);
  Refresh();
}

// A point off the board gives the nearest edge cell: on 9 columns, column -2 becomes 0 and column
// 11 becomes 8.
IntVector2 LevelEditorVisualizer::WorldToBoardPositionClamped(Vec3 worldPos) const {
  const IntVector2 cell = WorldToBoardPosition(worldPos, *level());
  return {Clamp(cell.x, 0, level()->size.width - 1), Clamp(cell.y, 0, level()->size.height - 1)};
}

float LevelEditorVisualizer::setupChipHeight() const {
  return generatorSetupPool.templateObject->GetComponent<LevelEditorGeneratorSetup>()->ChipHeight();
}

// Setups of one column are stacked in the order of their rows, and of their index within one row.
// The stack starts from the row just above the board, and each switched-on setup beneath adds a
// gap and one chip height more than it has chips. With chips 40 high, one setup of 3 chips beneath
// adds 50 + 40 * 4 = 210, and the closing gap makes it 260.
Vec3 LevelEditorVisualizer::GetStartPositionForGeneratorSetup(int index) const {
  const LevelDefinition& current = *level();
  const IntVector2 cell = current.generatorSetups[index].position;
  Vec3 start = GetLocalPosition(current, {cell.x, current.size.height});
  for (int other = 0; other < std::ssize(current.generatorSetups); ++other) {
    const GeneratorSetup& setup = current.generatorSetups[other];
    const bool isBeneath =
        setup.position.x == cell.x && std::pair(setup.position.y, other) < std::pair(cell.y, index);
    if (!isBeneath || !IsSwitchedOn(current, setup)) continue;
    start.y += gapBetweenSetups + setupChipHeight() * static_cast<float>(setup.chips.size() + 1);
  }
  return start + axis::up * gapBetweenSetups;
}

LevelEditorVisualizer::GeneratorSetupHit LevelEditorVisualizer::GetGeneratorSetupHit(Vec3 worldPos) const {
  const LevelDefinition& current = *level();
  const int column = WorldToBoardPosition(worldPos, current).x;
  if (column < 0 || column >= current.size.width) return {};

  // Taken in the inner container, where the start positions are given too, so the board's scale
  // needs no handling here.
  const float y = innerContainer->InverseTransformPoint(worldPos).y;
  for (int index = 0; index < std::ssize(current.generatorSetups); ++index) {
    const GeneratorSetup& setup = current.generatorSetups[index];
    if (setup.position.x != column) continue;
    // The start position is the centre of row 0, so its lower edge is half a chip below.
    const float bottom = GetStartPositionForGeneratorSetup(index).y - setupChipHeight() / 2;
    const int row = FloorToInt((y - bottom) / setupChipHeight());
    // The row equal to the number of chips counts as a hit as well: it is the extra chip height
    // kept free in the stack. A setup of 3 chips has rows 0 to 3.
    if (row >= 0 && row <= std::ssize(setup.chips)) return {true, index, row};
  }
  return {};
}

void LevelEditorVisualizer::SetSlot(IntVector2 position, const SlotDefinition& slotDefinition) {
  level()->SetSlot(position, slotDefinition);
}

// The size grows by twice the amount and the cells move by it once, so {1, 0} turns 9 columns into
// 11 and column 0 into 1. Where a side would pass its limit, ResizeLevel refuses and the level
// stays as it is.
void LevelEditorVisualizer::Grow(IntVector2 eachSide) { ResizeLevel(*level(), eachSide * 2, eachSide); }

// Cuts the level down to the rectangle around its playing cells, with no side below
// smallestTrimmedSide. If these fill columns 2 to 6 of 9, the width changes by 5 - 9 = -4 and
// column 2 moves to 0.
void LevelEditorVisualizer::TrimLevel() {
  LevelDefinition& current = *level();
  const auto [width, height] = current.size;
  // The smallest position starts at the far corner, so that playing cells can only lower it.
  IntVector2 min{width - 1, height - 1}, max;
  for (const SlotDefinition& slot : current.slots) {
    if (!slot.isPlayingSpace()) continue;
    min = {std::min(min.x, slot.position.x), std::min(min.y, slot.position.y)};
    max = {std::max(max.x, slot.position.x), std::max(max.y, slot.position.y)};
  }
  const IntVector2 sizeAdd{std::max(max.x - min.x + 1, smallestTrimmedSide) - width,
                           std::max(max.y - min.y + 1, smallestTrimmedSide) - height};
  if (sizeAdd != IntVector2::zero) ResizeLevel(current, sizeAdd, -min);
}

void LevelEditorVisualizer::ClearLevel() {
  LevelDefinition& current = *level();
  current.slots.clear();
  current.burriedElements.elements.clear();
  current.tutorialMatches.clear();
  current.generatorSetups.clear();
  // The size was kept, so this fills the emptied list with a new grid of the same dimensions.
  current.EnsureSizeAndInit();
}

// Turns random chips into chips of a fixed colour. The colours come from a separate board, and
// cells that already had a fixed chip keep it, so a second call does not recolour the chips set by
// the first.
void LevelEditorVisualizer::PopulateBoardRandom() {
  LevelDefinition& current = *level();
  RandomProvider randomProvider;
  PopulateBoard::Params params{.maxPotentialMatches = Match3Settings::instance().maxPotentialMatchesAtStart,
                               .randomProvider = &randomProvider};
  // The colours in play are the first numChips values of ItemColor.
  for (int color = 0; color < current.numChips; ++color)
    params.availableColors.push_back(static_cast<ItemColor>(color));
  PopulateBoard colouring;
  colouring.RandomPopulate(current, std::move(params));

  for (SlotDefinition& slot : current.slots) {
    const auto* coloured = colouring.board.GetSlot(slot.position);
    if (!slot.isPlayingSpace() || slot.chipType != ChipType::RandomChip || !coloured ||
        !coloured->isGenerated)
      continue;
    slot.chipType = ChipType::Chip;
    slot.itemColor = coloured->itemColor;
  }
}

void LevelEditorVisualizer::PlayGame() {
  if (!CanPlay()) return;
  PlayGame({.level = *level(), .listener = this, .setRandomSeed = setRandomSeed, .randomSeed = randomSeed});
}

void LevelEditorVisualizer::PlayTestGame() {
  if (!CanPlay()) return;
  PlayGame({.level = *level(),
            .listener = this,
            .iterations = stepsPerFrame,
            .timeScale = Match3GameParams::fastTimeScale,
            .isAIPlayer = true,
            .isHudDissabled = isHudDissabled});
}

void LevelEditorVisualizer::PlayGame(Match3GameParams params) {
  // Set before the game screen is shown, because OnDisable reads it to decide whether the buttons
  // stay.
  isGamePlaying = true;
  StartRun(std::move(params));
  NXUtil::ChangeText(buttonLabel, "Stop Game");
}

void LevelEditorVisualizer::StopGame() {
  isGamePlaying = false;
  NXUtil::ChangeText(buttonLabel, "Play Game");
  EndRun();
}

void LevelEditorVisualizer::PlayMultipleTests() {
  if (CanPlay()) test.StartTesting({repeatTimes, this});
}

void LevelEditorVisualizer::StopMultipleTests() {
  // Testing ends first, then the run. This also works between two runs, as EndRun pops the game
  // screen only while it is the current one.
  test.StopTesting();
  StopGame();
}

}  // namespace rivetta::NXMatch3
