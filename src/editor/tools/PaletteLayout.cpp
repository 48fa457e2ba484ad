/*
 * Describes the palette as tables of plain entries and builds the buttons from them. Each entry
 * pairs the settings for a GenericLevelEditorTool with the caption, picture, badge, tint and angle
 * its button shows. LayOutPalette joins the tables into titled groups, places one button for each
 * entry, and lets LayOutTool fill it in. A press reaches both the tool's own callback and a
 * handler that writes the caption.
 */
#include "editor/tools/PaletteLayout.h"

#include <fmt/core.h>

#include <cmath>

#include "app/theme/Theme.h"
#include "editor/tools/GenericLevelEditorTool.h"
#include "editor/widgets/ChipPictures.h"

namespace rivetta::NXMatch3 {
namespace {

using namespace theme;
using Actions = GenericLevelEditorTool::Actions;

constexpr float toolSize = 42;
constexpr float groupTitleHeight = 20;
constexpr auto takeAway = GenericLevelEditorTool::Variant::Remove;

struct Tool {
  std::string caption;  // also the name of its button
  GenericLevelEditorTool::Settings settings;
  // LayOutTool calls ResetImage when this is empty. That only finds a picture for SetChip, so
  // tools with another action need a sprite here.
  std::string sprite;  // a chip's own picture, when empty
  std::string badge;   // "x" stands for a cross
  Color tint;
  // In degrees; it turns the picture but not the badge.
  float angle = 0;
};
using Tools = std::vector<Tool>;

// The left side is taken by value and becomes the result, so tables can be chained in one
// expression.
Tools operator+(Tools tools, const Tools& more) {
  tools.insert(tools.end(), more.begin(), more.end());
  return tools;
}

// The action is left out and so stays SetChip, with level 0. The empty sprite asks for the chip's
// own picture.
Tool ChipTool(std::string caption, ChipType type, ItemColor color = ItemColor::Uncolored,
              std::string badge = "") {
  return {std::move(caption), {.chipType = type, .itemColor = color}, "", std::move(badge)};
}

Tools CellTools() {
  Tools tools{ChipTool("Random chip", ChipType::RandomChip, ItemColor::Unknown)};
  // Runs over the numbers from 0 up to and including Orange, so each of them must be a colour. A
  // colour placed after Orange in the enum gets no button.
  for (int index = 0; index <= static_cast<int>(ItemColor::Orange); ++index) {
    const auto color = static_cast<ItemColor>(index);
    tools.push_back(ChipTool(EnumName(color) + " chip", ChipType::Chip, color));
  }
  tools.push_back(ChipTool("Monster food", ChipType::MonsterChip, ItemColor::RandomColor));
  // This is still a SetChip tool: the cell becomes playing space with an empty chip type. Delete
  // cell instead resets the whole definition.
  tools.push_back(
      {"Cell that starts empty", {.chipType = ChipType::EmptyChipSlot}, "ui/outline", "", palette::teal});
  tools.push_back({"Delete cell", {Actions::DeleteSlot}, "ui/glyphs/trash", "", palette::coral});
  return tools;
}

Tools PowerupTools() {
  using enum ChipType;
  return {ChipTool("Row rocket", HorizontalRocket),
          ChipTool("Column rocket", VerticalRocket),
          ChipTool("Bomb", Bomb),
          ChipTool("Missile", SeekingMissle),
          ChipTool("Disco ball", DiscoBall),
          ChipTool("Bunny", BunnyChip),
          ChipTool("Cookie", CookiePickup),
          ChipTool("Falling gingerbread", FallingGingerbreadMan),
          ChipTool("Extra move", MoreMovesChip)};
}

Tools FixtureTools() {
  using enum ChipType;
  Tools tools;
  for (int layers = 1; layers <= 3; ++layers) {
    // The level is one less than the name says: Rock 3 shows board/rock_3 with badge 3 and writes
    // itemLevel 2. In LayerTools the number and the level are equal.
    tools.push_back({fmt::format("Rock {}", layers),
                     {.chipType = RockBlocker, .itemColor = ItemColor::Uncolored, .level = layers - 1},
                     fmt::format("board/rock_{}", layers),
                     std::to_string(layers)});
  }
  return tools + Tools{ChipTool("Bunny hat", MagicHat),
                       ChipTool("Bomb hat", MagicHatBomb, ItemColor::Uncolored, "B"),
                       ChipTool("Missile hat", MagicHatSeekingMissle, ItemColor::Uncolored, "M"),
                       ChipTool("Rocket hat", MagicHatRocket, ItemColor::Uncolored, "R"),
                       ChipTool("Flower pots", GrowingElement),
                       {"Gap in a belt", {.chipType = EmptyConveyorSpace}, "ui/circle", "", palette::dusk}};
}

// One tool for each number of layers, and one for none.
Tools LayerTools(std::string_view name, Actions action, std::string_view sprite, int most) {
  // For Box with `most` 3 this makes Box 1, Box 2, Box 3 and Box off, with levels 1, 2, 3 and 0.
  Tools tools;
  for (int layers = 1; layers <= most; ++layers) {
    tools.push_back({fmt::format("{} {}", name, layers),
                     {.action = action, .level = layers},
                     fmt::format("board/{}_{}", sprite, layers),
                     std::to_string(layers)});
  }
  // Only the action is given, so the level stays 0, which removes the layers. The button borrows
  // the picture of one layer and gets a cross.
  tools.push_back({fmt::format("{} off", name), {action}, fmt::format("board/{}_1", sprite), "x"});
  return tools;
}

Tools SwitchTools(const std::string& name, Actions action, const std::string& sprite, Color tint = {}) {
  // The first tool keeps the default variant, Add; the second differs in its settings only by
  // takeAway.
  return {{name, {action}, sprite, "", tint}, {name + " off", {action, takeAway}, sprite, "x", tint}};
}

// The sprite is for the direction `drawnAt`, in degrees from the right.
Tools DirectionTools(std::string_view name, Actions action, const std::string& sprite, float drawnAt,
                     Color tint = {}) {
  Tools tools;
  // The first entry spells out std::pair because the element type is deduced from it; the bare
  // braces below then convert to that type.
  for (const auto& [side, direction] : {std::pair{"down", IntVector2::down},
                                        {"up", IntVector2::up},
                                        {"left", IntVector2::left},
                                        {"right", IntVector2::right}}) {
    // The angle is what remains to turn from the way the sprite is drawn. An arrow drawn upwards
    // has drawnAt 90: up gives 90 - 90 = 0, right gives 0 - 90 = -90, and down gives -90 - 90 =
    // -180, half a turn.
    const float angle = static_cast<float>(std::atan2(direction.y, direction.x)) * radiansToDegrees - drawnAt;
    tools.push_back({fmt::format("{} {}", name, side),
                     {.action = action, .direction = direction},
                     sprite,
                     "",
                     tint,
                     angle});
  }
  return tools;
}

Tools FloorTools() {
  Tools slates = LayerTools("Slate", Actions::SetColorSlate, "slate", 2);
  // All the slates share the grass picture, so only their badges tell them apart. The name is read
  // at once, so DisplaySprite has to know PickupGrass.
  for (Tool& slate : slates) slate.sprite = DisplaySprite(ChipType::PickupGrass)->name;
  return slates +
         Tools{{"Buried picture", {Actions::AddBurriedElement}, "board/buried"},
               {"Buried picture off", {Actions::DeleteBurriedElement}, "board/buried", "x"}} +
         SwitchTools("Carpet", Actions::Carpet, "board/carpet") +
         SwitchTools("Gingerbread exit", Actions::FallingExit, "board/exit");
}

Tools FlowTools() {
  return DirectionTools("Gravity", Actions::Gravity, "ui/glyphs/up", 90, palette::teal) +
         SwitchTools("Jump over gaps", Actions::JumpSquare, "ui/glyphs/redo", palette::green) +
         Tools{{"Pipe entrance", {Actions::PortalEntrance}, "board/pipe", "IN", palette::teal},
               {"Pipe exit", {Actions::PortalExit}, "board/pipe", "OUT", palette::teal},
               {"Pipe off", {Actions::PortalRemove}, "board/pipe", "x", palette::teal}};
}

Tools BeltAndWallTools() {
  // The two off tools work differently. Belt off needs the Remove variant, because ChangeConveyor
  // looks at it; Wall off just leaves the direction unset, and a zero direction clears the wall on
  // all four sides.
  return DirectionTools("Belt", Actions::Conveyor, "ui/glyphs/next", 0, palette::ink) +
         Tools{{"Belt off", {Actions::Conveyor, takeAway}, "board/belt_plate", "x"}} +
         DirectionTools("Wall", Actions::Wall, "board/wall", 90) +
         Tools{{"Wall off", {Actions::Wall}, "board/wall", "x"}};
}

Tools ScriptTools() {
  // The first two paint like other tools. The rest have actions from GenerateFalling on, so they
  // act once for each press and ask for a number or open a menu.
  return {
      {"Generator", {Actions::AddGenerator}, "ui/glyphs/download", "", palette::coral},
      {"Generator off", {Actions::RemoveGenerator}, "ui/glyphs/download", "x", palette::coral},
      {"Generator's first chips", {Actions::PredefinedElements}, "ui/glyphs/menu", "", palette::coral},
      {"Generator's gingerbread", {Actions::GenerateFalling}, "board/gingerbread", "#"},
      {"Generator's chip tag", {Actions::GeneratorTagChange}, "ui/glyphs/download", "TAG", palette::coral},
      {"Chip tag", {Actions::ChipTagChange}, "board/chip_any", "TAG"},
      {"Tutorial", {Actions::TutorialChange}, "ui/icons/hand"}};
}

void LayOutTool(GameObject& object, const Tool& look) {
  object.rect().SetSize(Vec2(toolSize));
  auto& tool = object.AddComponent<GenericLevelEditorTool>();
  // Set before the picture is made, since ResetImage below reads the action, chip type and colour
  // from here.
  tool.settings = look.settings;
  Button& button = MakeButton(object);
  button.onClick.Connect(tool, &GenericLevelEditorTool::ButtonCallback_OnPressed);

  GameObject& face = FaceOf(button);
  tool.background = Picture(face, "Background", "ui/rounded", Fill(1));
  tool.background->borderScale = 0.45f;
  // An inner box carries the rotation, so the background, cross and badge, which hang on the face
  // itself, stay upright.
  GameObject& turned = Box(face, "Turned", Fill(4));
  turned.SetLocalRotation(AngleAxis(look.angle, axis::forward));
  // A wall is drawn as a strip along the top edge; turning the box around it moves the strip to
  // the side it stands for.
  const Place place = look.settings.action == Actions::Wall ? TopStrip(10) : Fill();
  tool.chipImage = Picture(turned, "Picture", look.sprite, place, look.tint);
  tool.chipImage->borderScale = 0.45f;
  if (look.sprite.empty()) tool.ResetImage();

  if (look.badge == "x") {
    Picture(face, "Cross", "ui/icons/cross", BottomRight({22, 22}));
  } else if (!look.badge.empty()) {
    Text(face, "Badge", look.badge, Aligned(Outlined(17), TextAlign::Right), BottomRight({38, 20}, {3, 1}));
  }
}

}  // namespace

void LayOutPalette(GameObject& palette, Label& caption) {
  const std::pair<std::string, Tools> groups[] = {
      {"Cells", CellTools()},
      {"Powerups and pickups", PowerupTools()},
      {"Fixtures", FixtureTools()},
      {"Boxes and chains", LayerTools("Box", Actions::SetBox, "box_empty", 3) +
                               LayerTools("Chain", Actions::SetChain, "chain", 2)},
      {"Ice and baskets",
       LayerTools("Ice", Actions::SetIce, "ice", 3) + LayerTools("Basket", Actions::Basket, "basket", 3)},
      {"Floor", FloorTools()},
      {"Gravity and pipes", FlowTools()},
      {"Belts and walls", BeltAndWallTools()},
      {"Generators and tutorial", ScriptTools()}};
  // Until a button is pressed the caption names the first tool, Random chip.
  caption.SetText(groups[0].second.front().caption);

  // Each group takes 20 for its title, 42 for its tools and a gap of 4, together 66. The second
  // title is therefore at 66 and its tools at 86.
  for (float top = 0; const auto& [title, tools] : groups) {
    Text(palette, title, title, Aligned(Heading(17, theme::palette::softInk), TextAlign::Left),
         TopStrip(groupTitleHeight, top));
    top += groupTitleHeight;
    // A group stays on one row however many tools it has: nine of them are 378 wide.
    for (float left = 0; const Tool& look : tools) {
      // A template, so that the pointer can carry a copy.
      GameObject& button =
          palette.AddTemplate(look.caption, [look](GameObject& object) { LayOutTool(object, look); });
      TopLeft(Vec2(toolSize), {left, top}).ApplyTo(button);
      button.SetActive(true);
      // The text is copied because the tables are gone by the time of a press. The label is held
      // by reference and must live as long as the handler can run.
      button.GetComponent<Button>()->onClick.Connect(
          caption, [&caption, text = look.caption] { caption.SetText(text); });
      left += toolSize;
    }
    top += toolSize + 4;
  }
}

}  // namespace rivetta::NXMatch3
