/*
 * Turns a tool's settings into edits of a level. ChangeSlot picks the edit and answers whether it
 * counts as a change; the edits for playing cells sit in ChangePlayingSlot.
 * ChangeSlotUserInteraction runs the same edit from a routine that Update steps each frame, after
 * a dialog has left its number in userSetCount. Buried elements and slate are kept together:
 * laying an element can add slate of level 1, and deleting it takes that level away again.
 */
#include "editor/tools/GenericLevelEditorTool.h"

#include <algorithm>
#include <utility>

#include "app/helpers/NXUtil.h"
#include "editor/InGameLevelEditorScreen.h"
#include "editor/dialogs/CountChangeDialog.h"
#include "editor/tools/ToolMenus.h"
#include "editor/widgets/ChipPictures.h"
#include "engine/ui/Image.h"

namespace rivetta::NXMatch3 {
namespace {

// True when the value was another.
template <class T>
bool Assign(T& field, const std::type_identity_t<T>& value) {
  // The old value is compared after the new one is written: setting ice 2 over 1 gives true, and
  // setting 2 again gives false. T is deduced from the field alone, so the value may be a braced
  // list.
  return std::exchange(field, value) != value;
}

// Gravity and walls both have a flag for each side.
template <class Sides>
Sides PointedAlong(Sides sides, IntVector2 direction) {
  // Works on a copy, so other members such as canJumpWithGravity survive. A zero direction clears
  // all four flags, which is how a wall is taken away.
  sides.left = direction.x < 0;
  sides.right = direction.x > 0;
  sides.up = direction.y > 0;
  sides.down = direction.y < 0;
  return sides;
}

// A cell is one end of a portal at most, so a caller passes -1 for the other end, or for both to
// remove it. The constant result lets the call stand last in an && chain, after the test that it
// is needed.
bool SetPortal(SlotDefinition& slot, int entranceIndex, int exitIndex) {
  slot.portalEntranceIndex = entranceIndex;
  slot.portalExitIndex = exitIndex;
  return true;
}

void ReplaceSlate(LevelDefinition& level, const std::vector<IntVector2>& cells, int from, int to) {
  for (const IntVector2 cell : cells) {
    SlotDefinition* slot = level.GetSlot(cell);
    // Cells off the board are skipped, and so are those at any level but `from`: going from 1 to 0
    // leaves a slate of level 2 in place.
    if (slot && slot->colorSlateLevel == from) slot->colorSlateLevel = to;
  }
}

}  // namespace

void GenericLevelEditorTool::ButtonCallback_OnPressed() { Call(onSelected, *this); }

void GenericLevelEditorTool::SetToolActive(bool active) {
  NXUtil::SetColor(background, active ? Color{0, 1, 0, 1} : colors::white);
}

void GenericLevelEditorTool::ResetImage() {
  if (settings.action != Actions::SetChip) return;
  // Without a sprite for this chip the button keeps its present picture.
  if (const SpritePtr sprite = DisplaySprite(settings.chipType, settings.itemColor))
    NXUtil::SetSprite(chipImage, sprite);
}

bool GenericLevelEditorTool::ChangeSlot(LevelDefinition& levelDef, SlotDefinition& slot) const {
  switch (settings.action) {
    // SetChip and the two removals come before the isPlayingSpace test, so they also work on a
    // cell that is not playing space.
    case Actions::SetChip: return ChangeChip(slot);
    case Actions::DeleteBurriedElement: return DeleteBurriedElements(levelDef, slot.position);
    case Actions::PortalRemove:
      return (slot.isPortalEntrance() || slot.isPortalExit()) && SetPortal(slot, -1, -1);
    default: return slot.isPlayingSpace() && ChangePlayingSlot(levelDef, slot);
  }
}

bool GenericLevelEditorTool::ChangePlayingSlot(LevelDefinition& levelDef, SlotDefinition& slot) const {
  using enum Actions;
  const int level = settings.level;
  const bool adds = settings.variant == Variant::Add;
  GeneratorSettings& generator = slot.generatorSettings;

  switch (settings.action) {
    // Everything but the position goes back to its default, including chains, portals and
    // generator settings.
    case DeleteSlot: return Assign(slot, {.position = slot.position});
    case SetChain: return Assign(slot.chainLevel, level);
    case SetBox: return Assign(slot.boxLevel, level);
    case SetIce: return Assign(slot.iceLevel, level);
    case Basket: return Assign(slot.basketLevel, level);
    case FallingExit: return Assign(slot.isExitForFallingChip, adds);
    case Carpet: return Assign(slot.hasCarpet, adds);
    case JumpSquare: return Assign(slot.gravitySettings.canJumpWithGravity, adds);
    case Conveyor: return ChangeConveyor(slot);
    case Gravity: return Assign(slot.gravitySettings, PointedAlong(slot.gravitySettings, settings.direction));
    case Wall: return Assign(slot.wallSettings, PointedAlong(slot.wallSettings, settings.direction));
    case PortalEntrance:
      return !slot.isPortalEntrance() && SetPortal(slot, levelDef.firstFreePortalEntranceIndex(), -1);
    case PortalExit: return !slot.isPortalExit() && SetPortal(slot, -1, levelDef.firstFreePortalExitIndex());
    case AddGenerator: return Assign(generator.isGeneratorOn, true);
    case RemoveGenerator:
      // Cleared only while the generator is on, so the result of the next line also covers this
      // change.
      if (generator.isGeneratorOn) generator.chipTag = 0;
      return Assign(generator.isGeneratorOn, false);
    case AddBurriedElement:
      return SetBurriedElement(levelDef, {slot.position, {1, 1}, BurriedElement::Orientation::Vertical},
                               true);
    case SetColorSlate: {
      if (slot.colorSlateLevel == level) return false;
      // A cell over a buried element keeps at least one layer: asking for 0 on a slate of level 2
      // gives 1.
      const bool mustStayCovered =
          level == 0 && levelDef.burriedElements.HasElementsUnderPosition(slot.position);
      slot.colorSlateLevel = mustStayCovered ? 1 : level;
      return true;
    }
    default: {
      int* count = CountIn(slot);
      // Nothing happens until a number has been entered with this tool. The menu actions also end
      // here, with a null count.
      return count && userSetCount && Assign(*count, *userSetCount);
    }
  }
}

bool GenericLevelEditorTool::ChangeChip(SlotDefinition& slot) const {
  // Edits a copy so that one comparison covers all four fields. The cell becomes playing space,
  // while its other fields, such as box or ice, stay.
  SlotDefinition changed = slot;
  changed.slotType = SlotType::PlayingSpace;
  changed.chipType = settings.chipType;
  changed.itemColor = settings.itemColor;
  changed.itemLevel = settings.level;
  return Assign(slot, changed);
}

bool GenericLevelEditorTool::ChangeConveyor(SlotDefinition& slot) const {
  const bool adds = settings.variant == Variant::Add;
  // Removing from a cell without a belt is no change, nor is adding the same direction again. A
  // belt that runs right and gets the direction up passes this test and is turned.
  if (slot.isPartOfConveyor == adds && (!adds || slot.conveyorDirection == settings.direction)) return false;
  slot.isPartOfConveyor = adds;
  slot.conveyorDirection = adds ? settings.direction : IntVector2::zero;
  return true;
}

bool GenericLevelEditorTool::DeleteBurriedElements(LevelDefinition& levelDef, IntVector2 position) {
  // A copy, because the loop erases from the list that was searched.
  const std::vector<BurriedElement> doomed = levelDef.burriedElements.ElementsUnderPosition(position);
  for (const BurriedElement& element : doomed) {
    std::erase(levelDef.burriedElements.elements, element);
    ReplaceSlate(levelDef, PositionsUnderBurriedElement(element), 1, 0);
  }
  return !doomed.empty();
}

bool GenericLevelEditorTool::SetBurriedElement(LevelDefinition& level, const BurriedElement& burriedElement,
                                               bool addGrass) {
  const std::vector<IntVector2> cells = PositionsUnderBurriedElement(burriedElement);
  const auto isTaken = [&](IntVector2 cell) { return level.burriedElements.HasElementsUnderPosition(cell); };
  // All cells are tested before the element is added, so a refusal leaves the level untouched.
  if (std::ranges::any_of(cells, isTaken)) return false;
  level.burriedElements.elements.push_back(burriedElement);
  if (addGrass) ReplaceSlate(level, cells, 0, 1);
  return true;
}

std::vector<IntVector2> GenericLevelEditorTool::PositionsUnderBurriedElement(
    const BurriedElement& burriedElement) {
  // The opposite corner may lie on any side, hence min and max, with both ends included. Corners
  // (3,1) and (2,2) give (2,1), (2,2), (3,1) and (3,2).
  const IntVector2 a = burriedElement.position, b = burriedElement.oppositeCornerPosition();
  std::vector<IntVector2> cells;
  for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x) {
    for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y) cells.push_back({x, y});
  }
  return cells;
}

int* GenericLevelEditorTool::CountIn(SlotDefinition& slot) const {
  GeneratorSettings& generator = slot.generatorSettings;
  switch (settings.action) {
    case Actions::GenerateFalling:
      return generator.isGeneratorOn ? &generator.maxFallingElementsToGenerate : nullptr;
    case Actions::GeneratorTagChange: return generator.isGeneratorOn ? &generator.chipTag : nullptr;
    case Actions::ChipTagChange: return &slot.chipTag;
    default: return nullptr;
  }
}

void GenericLevelEditorTool::ChangeSlotUserInteraction(const LevelDefinition& levelDefinition,
                                                       IntVector2 position, InGameLevelEditorScreen& screen) {
  enumAction =
      DoChangeSlotUserInteraction(std::make_shared<CellEdit>(CellEdit{levelDefinition, position, screen}));
  // Takes the first step now instead of waiting for the next Update.
  enumAction.StepOrClear();
}

Routine GenericLevelEditorTool::DoChangeSlotUserInteraction(std::shared_ptr<CellEdit> edit) {
  SlotDefinition& slot = *edit->level.GetSlot(edit->position);
  const Actions action = settings.action;

  // Stays empty when the action has nothing to ask in this cell; the routine then goes straight on
  // to the report.
  Routine dialog;
  if (slot.isPlayingSpace()) {
    if (const int* count = CountIn(slot)) {
      const char* title = action == Actions::GenerateFalling ? "Falling Elements to generate" : "Chip Tag";
      dialog = LetUserChangeUserSetCount(title, *count, edit->worldPosition());
    } else if (action == Actions::TutorialChange) {
      dialog = LetUserChangeTutorial(edit);
    } else if (action == Actions::PredefinedElements && slot.generatorSettings.isGeneratorOn) {
      dialog = LetUserChangePredefinedElements(edit);
    }
  }
  co_await dialog;
  // A menu's entries have reported for themselves.
  if (isAbleToApplyToAll()) edit->Report(ChangeSlot(edit->level, slot));
}

Routine GenericLevelEditorTool::LetUserChangeUserSetCount(std::string title, int initialCount,
                                                          Vec3 position) {
  // Shared with the callback, which the dialog may still hold after this routine has been dropped.
  const auto isDone = std::make_shared<bool>(false);
  const auto onComplete = [this, isDone](int count) {
    userSetCount = count;
    *isDone = true;
  };
  CountChangeDialog::instance()->Show(
      {.count = initialCount, .title = title, .onComplete = onComplete, .worldPositionToAttachTo = position});
  while (!*isDone) co_await nextFrame;
}

}  // namespace rivetta::NXMatch3
