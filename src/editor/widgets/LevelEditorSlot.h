// One cell of a level, with everything that is placed in it. It only shows what the definition says, and any
// of its parts may be missing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "match3/model/level/LevelDefinition.h"

namespace rivetta {
class Image;
class Label;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

// LayOutSlotWidget fills in the parts once, when the widget is built. After that Init is the way
// to change what is shown, and it calls the private setters in an order that matters for
// widgetsToHide.
class LevelEditorSlot : public Component {
 public:
  using Part = Handle<GameObject>;

  // Pictures of one thing at its successive levels, lowest first, of which one shows at a time.
  struct LayerSet {
    std::vector<Part> layers;

    // That one alone; the first or last for an index beyond them.
    void ShowLayer(int index) const;
  };

  // The tag of one end of a portal, with the index and the suffix as its text, as in "3 - IN".
  struct PortalDefinition {
    Part container;
    Color lowColor, highColor;
    Handle<Image> coloredImage;
    std::string suffix;
    Handle<Label> label;

    void Init(int index, int totalCount) const;
    void SetActive(bool active) const;
  };

  // Shown when both type and colour match the cell.
  struct ChipDescriptor {
    ItemColor color;
    ChipType chipType;
    Part container;
  };

  // Matched by type alone, for chips whose picture does not depend on a colour.
  struct ChipTypeDescriptor {
    ChipType chipType;
    Part container;
  };

  // Hidden at the start of each Init. Whatever is listed here must be shown again by a setter when
  // the cell needs it.
  std::vector<Part> widgetsToHide;
  Part emptyContainer, fillContainer;

  Part chipContainer, randomChipContainer;
  std::vector<ChipDescriptor> chips;
  std::vector<ChipTypeDescriptor> chipsTypes;
  LayerSet bunnyLeyerSet, rockBlockLayerSet, cookiePickupLayerSet;
  Handle<Label> moreMovesLabel;
  // One label for each kind of hat that carries a load; all get the same number, and the hat's own
  // container decides which is seen.
  std::vector<Handle<Label>> magicHatItemsCount;

  Part netContainer, bubbleContainer, snowCoverContainer, iceContainer, chainContainer;
  std::vector<Part> boxContainer, basketContainer;
  // Indexed by the cover's level minus one.
  LayerSet iceLayerSet, chainLayerSet, boxLayerSet, basketLayerSet;

  Part slotColorSlateContainer, carpetContainer, exitForFallingChip;
  LayerSet slotColorSlateLevelSet;
  Part wallContainer, wallLeft, wallRight, wallUp, wallDown;
  Part conveyorContainer, conveyorContainerDown, conveyorContainerUp;
  Part portalContainer;
  PortalDefinition enterPortal, exitPortal;

  Part upArrow, downArrow, leftArrow, rightArrow;
  // The images of all four arrows, tinted together; red for a cell without gravity overrides the
  // two colours below.
  std::vector<Handle<Image>> coloredGravityImages;
  Color normalGravityColor = colors::white;
  Color jumpGravityColor{0, 1, 0, 1};

  Part generatorContainer;
  Handle<Label> generatorText;
  Handle<Image> generatorSetupImage;

  // Copied from the definition by Init, so that whoever handles onPressed can tell which cell it
  // was.
  IntVector2 position;
  std::function<void(LevelEditorSlot&)> onPressed;

  void Init(const LevelDefinition& level, const SlotDefinition& slot);
  void ButtonCallback_OnPressed();

 private:
  void SetGenerator(const LevelDefinition& level, const GeneratorSettings& generator);
  void SetGeneratorSetup(const LevelDefinition& level, const SlotDefinition& slot);
  void SetGravity(const SlotDefinition& slot);
  void SetWalls(const WallSettings& walls);
  void SetChip(const SlotDefinition& slot);
  void SetCovers(const SlotDefinition& slot);
  void SetFloor(const SlotDefinition& slot);
  void SetConveyor(const SlotDefinition& slot);
  void SetPortals(const LevelDefinition& level, const SlotDefinition& slot);
};

}  // namespace rivetta::NXMatch3
