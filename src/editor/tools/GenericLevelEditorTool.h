// One button of the editor's palette: an action with its parameters.
//
// Most actions change a cell at once. Three ask for a number first and two open a menu; those run as a
// routine, on a working copy of the level, and report each finished change to the screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "match3/model/level/LevelDefinition.h"

namespace rivetta {
class Image;
}

namespace rivetta::NXMatch3 {

class InGameLevelEditorScreen;
struct CellEdit;

class GenericLevelEditorTool : public Component {
 public:
  enum class Actions {
    SetChip,
    DeleteSlot,
    SetChain,
    SetBox,
    SetIce,
    DeleteBurriedElement,
    AddBurriedElement,
    SetColorSlate,
    AddGenerator,
    RemoveGenerator,
    FallingExit,
    Carpet,
    JumpSquare,
    Conveyor,
    Gravity,
    Basket,
    PortalEntrance,
    PortalExit,
    PortalRemove,
    Wall,
    GenerateFalling,
    GeneratorTagChange,
    ChipTagChange,  // these ask for a number
    TutorialChange,
    PredefinedElements,  // these open a menu
  };
  enum class Variant { Add, Remove };

  struct Settings {
    Actions action = Actions::SetChip;
    Variant variant = Variant::Add;
    ChipType chipType = ChipType::Chip;
    ItemColor itemColor = ItemColor::Unknown;
    int level = 0;
    int chipTag = 0;
    IntVector2 direction;
  };

  Settings settings;
  Handle<Image> background;
  Handle<Image> chipImage;

  void Init(std::function<void(GenericLevelEditorTool&)> onToolSelected) {
    onSelected = std::move(onToolSelected);
  }
  void ButtonCallback_OnPressed();
  void SetToolActive(bool active);
  void ResetImage();

  // Such a tool acts once for each press, and does not paint.
  bool isRequeringPress() const { return settings.action >= Actions::GenerateFalling; }
  bool isAbleToApplyToAll() const { return settings.action < Actions::TutorialChange; }

  // Drops an interaction that is still waiting.
  void ChangeSlotUserInteraction(const LevelDefinition& levelDefinition, IntVector2 position,
                                 InGameLevelEditorScreen& screen);

  // Applies the action to a cell of the level without asking anything. True when that counts as a change.
  bool ChangeSlot(LevelDefinition& levelDef, SlotDefinition& slot) const;

  // Adds the element unless another covers one of its cells; `addGrass` lays slate over it where there is
  // none.
  static bool SetBurriedElement(LevelDefinition& level, const BurriedElement& burriedElement, bool addGrass);
  static std::vector<IntVector2> PositionsUnderBurriedElement(const BurriedElement& burriedElement);

 private:
  void Update() override { enumAction.StepOrClear(); }

  bool ChangePlayingSlot(LevelDefinition& levelDef, SlotDefinition& slot) const;
  bool ChangeChip(SlotDefinition& slot) const;
  bool ChangeConveyor(SlotDefinition& slot) const;
  static bool DeleteBurriedElements(LevelDefinition& levelDef, IntVector2 position);

  // The number that this tool edits in the cell, or null.
  int* CountIn(SlotDefinition& slot) const;

  Routine DoChangeSlotUserInteraction(std::shared_ptr<CellEdit> edit);
  Routine LetUserChangeUserSetCount(std::string title, int initialCount, Vec3 position);

  std::function<void(GenericLevelEditorTool&)> onSelected;
  Routine enumAction;
  std::optional<int> userSetCount;  // the last one entered, which apply-to-all uses
};

}  // namespace rivetta::NXMatch3
