/*
 * Builds in code the widgets with which a level is drawn: cells, buried pictures, monsters and
 * generator columns. Each builder adds child objects to the one it is given and stores handles to
 * them in the widget's component, whose Init later switches them. LayOutBoardView and
 * LayOutGeneratorSetupWidget pass such builders to pools as templates, while LayOutMonsterWidget
 * fills the given object directly. Names, counts and order of the layers must agree with the
 * indices that the components compute.
 */
#include "editor/widgets/WidgetLayouts.h"

#include <fmt/core.h>

#include "app/theme/Theme.h"
#include "editor/LevelBoardView.h"
#include "editor/widgets/ChipPictures.h"
#include "editor/widgets/LevelEditorElements.h"
#include "editor/widgets/LevelEditorGeneratorSetup.h"
#include "editor/widgets/LevelEditorSlot.h"
#include "match3/view/templates/PiecePools.h"

namespace rivetta::NXMatch3 {
namespace {

using namespace theme;

// Gives 6 x 6 = 36 pictures in each widget. An element with a longer side would match none of them
// and stay invisible.
constexpr int largestElementSide = 6;
// Covers are drawn a little small and clear, so that what lies beneath them still shows.
constexpr float coverInset = 6;
constexpr Color seeThrough{1, 1, 1, 0.88f};

GameObject& AddPart(GameObject& parent, std::string_view sprite, const Place& place = Fill(),
                    Color color = {}) {
  // Names the object after the last part of the sprite's path: "board/net" gives "net". Without a
  // slash rfind returns npos, and adding 1 wraps it to 0, so the whole name is used.
  return Picture(parent, std::string(sprite.substr(sprite.rfind('/') + 1)), sprite, place, color)
      .gameObject();
}

// Positive angles turn anticlockwise, so 90 takes the top edge to the left. Returns the same
// object, so that calls can be nested.
GameObject& Turned(GameObject& object, float degrees) {
  object.SetLocalRotation(AngleAxis(degrees, axis::forward));
  return object;
}

GameObject& AddChipPicture(GameObject& parent, ChipType type, ItemColor color = ItemColor::Uncolored) {
  Image& image = Picture(parent, EnumName(type), "", Fill(8));
  // The sprite comes from the game's settings and is null when they have none for this type and
  // colour.
  image.SetSprite(DisplaySprite(type, color));
  image.preserveAspect = true;
  return image.gameObject();
}

// Of the sprites "<name>_1" and onwards.
GameObject& AddLayers(GameObject& parent, LevelEditorSlot::LayerSet& set, std::string_view name, int count,
                      float inset = coverInset, Color color = seeThrough) {
  GameObject& group = Box(parent, std::string(name));
  for (int layer = 1; layer <= count; ++layer) {
    // Appended in the order of their numbers, so "ice_1" gets index 0. The group that holds them
    // is returned to serve as the container of the whole set.
    set.layers.emplace_back(AddPart(group, fmt::format("board/{}_{}", name, layer), Fill(inset), color));
  }
  return group;
}

void AddFloor(GameObject& cell, LevelEditorSlot& slot) {
  slot.emptyContainer = AddPart(cell, "ui/rounded", Fill(4), colors::black.WithAlpha(0.16f));
  slot.fillContainer = AddPart(cell, "ui/rounded", Fill(1.5f), Color::Hex(0x2f7f8c));
  slot.slotColorSlateContainer = Box(cell, "Slate");
  // The lighter green comes first and stands for slate level 1; level 2 and above show the darker
  // one.
  for (const Color lawn : {Color::Hex(0x9ad654), Color::Hex(0x3f9a2c)}) {
    slot.slotColorSlateLevelSet.layers.emplace_back(
        AddPart(*slot.slotColorSlateContainer, "ui/rounded", Fill(1.5f), lawn));
  }
  slot.carpetContainer = AddPart(cell, "board/carpet");

  // Plate and arrows share one box, because SetConveyor turns that box for belts that run
  // sideways.
  GameObject& belt = *(slot.conveyorContainer = Box(cell, "Conveyor"));
  AddPart(belt, "board/belt_plate");
  // Both arrows use one sprite, which points right as drawn: -90 degrees turns it down, 90 turns
  // it up.
  slot.conveyorContainerDown = Turned(AddPart(belt, "board/belt_arrow"), -90);
  slot.conveyorContainerUp = Turned(AddPart(belt, "board/belt_arrow"), 90);
}

void AddChips(GameObject& cell, LevelEditorSlot& slot) {
  using enum ChipType;
  GameObject& chips = *(slot.chipContainer = theme::Box(cell, "Chips"));
  for (const ChipType type : {Chip, MonsterChip}) {
    // The cast relies on the ordinary colours being the first values of ItemColor, numbered from 0
    // without gaps.
    for (int index = 0; index < ordinaryColorCount; ++index) {
      const auto color = static_cast<ItemColor>(index);
      slot.chips.push_back({color, type, AddChipPicture(chips, type, color)});
    }
  }
  slot.randomChipContainer =
      Text(chips, "Random", "?", Heading(52, colors::white.WithAlpha(0.55f)), Fill()).gameObject();

  // Returns the picture object itself and not the entry in chipsTypes, so the reference outlasts
  // the vector's growth and can be given children.
  const auto addType = [&](ChipType type) -> GameObject& {
    return *slot.chipsTypes
                .emplace_back(LevelEditorSlot::ChipTypeDescriptor{type, AddChipPicture(chips, type)})
                .container;
  };
  const auto addCount = [](GameObject& picture) -> Label& {
    return Text(picture, "Count", "", Outlined(38), BottomRight({46, 42}, {-6, -6}));
  };
  for (const ChipType type :
       {Bomb, HorizontalRocket, VerticalRocket, DiscoBall, SeekingMissle, FallingGingerbreadMan,
        GrowingElement, MagicHat, BasetBlockerWithBunny, BoxEmpty, BoxWithBurriedElement}) {
    addType(type);
  }
  // A loaded hat gets a small picture of its load and a count. Both are children of the hat's
  // picture, so they appear and vanish with it.
  for (const auto& [hat, load] : {std::pair{MagicHatBomb, Bomb},
                                  {MagicHatSeekingMissle, SeekingMissle},
                                  {MagicHatRocket, VerticalRocket}}) {
    GameObject& picture = addType(hat);
    // AddChipPicture lays the picture out to fill its parent; the place applied afterwards shrinks
    // it into the corner.
    TopLeft({46, 46}, {-6, -6}).ApplyTo(AddChipPicture(picture, load));
    slot.magicHatItemsCount.emplace_back(addCount(picture));
  }
  slot.moreMovesLabel = addCount(addType(MoreMovesChip));
  slot.chipsTypes.push_back({EmptyConveyorSpace, AddPart(chips, "ui/circle", Fill(20), palette::dusk)});

  AddLayers(chips, slot.bunnyLeyerSet, "bunny", 3, 8, colors::white);
  AddLayers(chips, slot.rockBlockLayerSet, "rock", 3, 4, colors::white);
  AddLayers(chips, slot.cookiePickupLayerSet, "cookie", 3, 8, colors::white);
  // No container flag governs these groups, so each layer has to be listed for hiding. Left out,
  // it would show on cells with other chips too.
  for (const auto* set : {&slot.bunnyLeyerSet, &slot.rockBlockLayerSet, &slot.cookiePickupLayerSet}) {
    slot.widgetsToHide.insert(slot.widgetsToHide.end(), set->layers.begin(), set->layers.end());
  }
}

void AddCovers(GameObject& cell, LevelEditorSlot& slot) {
  slot.iceContainer = AddLayers(cell, slot.iceLayerSet, "ice", 3);
  // The basket and box containers are lists, here with one object each.
  slot.basketContainer = {AddLayers(cell, slot.basketLayerSet, "basket", 3)};
  slot.netContainer = AddPart(cell, "board/net");
  // The chain has two layers, drawn at full size and opaque. A chain level above 2 shows the
  // second, as ShowLayer clamps.
  slot.chainContainer = AddLayers(cell, slot.chainLayerSet, "chain", 2, 0, colors::white);
  slot.boxContainer = {AddLayers(cell, slot.boxLayerSet, "box_empty", 3)};
  slot.snowCoverContainer = AddPart(cell, "board/snow", Fill(coverInset), seeThrough);
  slot.bubbleContainer = AddPart(cell, "board/bubble", Fill(coverInset), seeThrough);
}

void AddWallsAndArrows(GameObject& cell, LevelEditorSlot& slot) {
  GameObject& walls = *(slot.wallContainer = Box(cell, "Walls"));
  // Each is drawn at the top of a box that is then turned to its side.
  const auto addWall = [&](float degrees) -> GameObject& {
    GameObject& side = Turned(Box(walls, "Wall"), degrees);
    AddPart(side, "board/wall", Top({100, 22}, {0, -5}));
    return side;
  };
  const auto addArrow = [&](float degrees) -> GameObject& {
    GameObject& side = Turned(Box(cell, "Arrow"), degrees);
    // Registering the image here is what lets SetGravity tint the arrow.
    slot.coloredGravityImages.emplace_back(Picture(side, "Tip", "board/pipe_arrow", Top({39, 26}, {0, 2})));
    return side;
  };
  // Angles run anticlockwise from the top: 90 is left, 180 is down, 270 is right. The arrows below
  // use the same ones.
  slot.wallUp = addWall(0);
  slot.wallLeft = addWall(90);
  slot.wallDown = addWall(180);
  slot.wallRight = addWall(270);
  slot.upArrow = addArrow(0);
  slot.leftArrow = addArrow(90);
  slot.downArrow = addArrow(180);
  slot.rightArrow = addArrow(270);
}

// The suffix serves as the object's name and as the end of its label. The two colours are the ends
// of the range that PortalDefinition::Init blends by index.
LevelEditorSlot::PortalDefinition AddPortalMark(GameObject& parent, std::string suffix, const Place& place) {
  Image& tag = Picture(parent, suffix, "ui/capsule", place);
  Label& label = Text(tag.gameObject(), "Index", "", Heading(24, colors::white), Fill(4, 0, 4, 0));
  return {tag.gameObject(), Color::Hex(0x2458e6), Color::Hex(0xf02f9a), tag, suffix, label};
}

void AddMarks(GameObject& cell, LevelEditorSlot& slot) {
  slot.portalContainer = Box(cell, "Portals");
  // Placed for downward gravity, where chips leave through the bottom and arrive at the top.
  // SetPortals turns the shared box for sideways gravity.
  slot.enterPortal = AddPortalMark(*slot.portalContainer, "IN", Bottom({88, 28}));
  slot.exitPortal = AddPortalMark(*slot.portalContainer, "OUT", Top({88, 28}));
  slot.exitForFallingChip = Turned(AddPart(cell, "board/exit", BottomLeft({38, 38})), -90);

  GameObject& tag =
      *(slot.generatorContainer = AddPart(cell, "ui/capsule", Top({86, 27}, {0, 1}), palette::coral));
  slot.generatorSetupImage = Picture(tag, "Setup", "ui/circle", Left({15, 15}, {6, 0}));
  // The dot takes up 6 + 15 = 21 units on the left, so the inset of 22 keeps the text clear of it.
  slot.generatorText = Text(tag, "Kind", "", Heading(22, colors::white), Fill(22, 0, 6, 0));
}

void LayOutSlotWidget(GameObject& cell) {
  cell.rect().SetSize(Vec2(editorCellSize));
  // The component must exist before the calls below, which store their parts in it. Covers are
  // added after the chips that they lie over.
  auto& slot = cell.AddComponent<LevelEditorSlot>();
  AddFloor(cell, slot);
  AddChips(cell, slot);
  AddCovers(cell, slot);
  AddWallsAndArrows(cell, slot);
  AddMarks(cell, slot);
}

// One picture for every size, from addPicture(place, size).
std::vector<ElementDesc> AddElementSizes(const auto& addPicture) {
  std::vector<ElementDesc> pictures;
  for (int width = 1; width <= largestElementSide; ++width) {
    for (int height = 1; height <= largestElementSide; ++height) {
      const IntVector2 size{width, height};
      // A 2 x 3 element gets 200 - 24 = 176 by 300 - 24 = 276, which leaves a margin of 12 on each
      // side.
      Image& picture = addPicture(Center(Vec2(width, height) * editorCellSize - 24.0f), size);
      // The picture must fill its whole area, even where the sprite has other proportions.
      picture.preserveAspect = false;
      pictures.push_back({size, picture});
    }
  }
  return pictures;
}

void LayOutBurriedWidget(GameObject& object) {
  object.AddComponent<LevelEditorBurriedElement>().elements =
      AddElementSizes([&](const Place& place, IntVector2 size) -> Image& {
        // Only a size taller than wide takes the tall sprite; square ones use the same as wide
        // ones.
        return Picture(object, "Picture", size.y > size.x ? "board/buried_tall" : "board/buried", place,
                       colors::white.WithAlpha(0.7f));
      });
}

void LayOutSetupChipWidget(GameObject& object) {
  // The height of 64 is also the step between rows, since the column spaces them by the template's
  // height.
  object.rect().SetSize({editorCellSize, 64});
  auto& row = object.AddComponent<LevelEditorGeneratorSetupChip>();
  row.colorCodeImage = Picture(object, "Code", "ui/outline", Center({64, 62}));
  row.emptyContainer = AddPart(object, "ui/glyphs/plus", Center({28, 28}));
  row.chipsContainer = Box(object, "Chips", Center({68, 68}));
  for (int index = 0; index < ordinaryColorCount; ++index) {
    const auto color = static_cast<ItemColor>(index);
    // A scripted chip whose colour is not an ordinary one matches none of these, and its row shows
    // no chip.
    row.chips.push_back({color, AddChipPicture(*row.chipsContainer, ChipType::Chip, color)});
  }
}

}  // namespace

void LayOutBoardView(LevelBoardView& view) {
  // The view's container must be set already. The inner one is made first because both pools hang
  // their templates beneath it.
  GameObject& inner = *(view.innerContainer = view.container->AddChild("Inner"));
  view.slotPool.SetTemplate(inner.AddChild("Cells"), "Cell", LayOutSlotWidget);
  view.burriedElementPool.SetTemplate(inner.AddChild("Buried"), "Picture", LayOutBurriedWidget);
}

void LayOutMonsterWidget(GameObject& object) {
  auto& monster = object.AddComponent<LevelEditorMonster>();
  monster.materials = MonsterFurMaterials();
  // Only the body goes into the list of elements, so the fur material that
  // LevelEditorMonster::Init sets does not touch the face, a child of the body.
  monster.elements = AddElementSizes([&](const Place& place, IntVector2) -> Image& {
    Image& body = Picture(object, "Body", "board/monster_body", place);
    AddPart(body.gameObject(), "board/monster_face");
    return body;
  });
}

void LayOutGeneratorSetupWidget(GameObject& object) {
  // The widget itself is the pool's parent, so the rows are its children and their positions are
  // relative to it.
  object.AddComponent<LevelEditorGeneratorSetup>().chipsPool.SetTemplate(object, "Chip",
                                                                         LayOutSetupChipWidget);
}

}  // namespace rivetta::NXMatch3
