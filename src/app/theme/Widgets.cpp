/*
 * Builds named child objects from a few primitives: Box creates and places the child, and Picture,
 * Panel, Text and the layout helpers add a component to it. Composite widgets nest these and take
 * their inner measurements from their own height, so they scale as a whole. They return the piece
 * that a caller is likely to update, which may be a child of the named object.
 */
#include "app/theme/Widgets.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "app/theme/Motion.h"

namespace rivetta::theme {
namespace {

GameObject& TintedShape(GameObject& parent, std::string name, std::string_view folder, Tint tint,
                        const Place& place) {
  // Folder "ribbons" with Tint::Coral gives "ui/ribbons/coral", so a tint can be used only where
  // its folder holds a sprite of that name.
  return Picture(parent, std::move(name), fmt::format("ui/{}/{}", folder, NameOf(tint)), place).gameObject();
}

LayoutGroup& Arrangement(GameObject& object, LayoutGroup::Flow flow, Vec2 spacing) {
  LayoutGroup& group = object.AddComponent<LayoutGroup>();
  group.flow = flow;
  group.spacing = spacing;
  return group;
}

}  // namespace

GameObject& Box(GameObject& parent, std::string name, const Place& place) {
  GameObject& box = parent.AddChild(std::move(name));
  place.ApplyTo(box);
  return box;
}

GameObject& HitArea(GameObject& parent, std::string name, const Place& place) {
  // The Graphic has no picture; it is there to give pointers something to hit.
  return Box(parent, std::move(name), place).AddComponent<Graphic>().gameObject();
}

Image& Picture(GameObject& parent, std::string name, std::string_view sprite, const Place& place,
               Color color) {
  Image& image = Box(parent, std::move(name), place).AddComponent<Image>(Sprite::Find(sprite));
  image.SetColor(color);
  image.preserveAspect = true;
  // Lets presses through to whatever lies behind, so an icon on a button does not block it. Code
  // that wants a picture to be pressed must turn this back on.
  image.raycastTarget = false;
  return image;
}

Label& Text(GameObject& parent, std::string name, std::string text, const TextStyle& style,
            const Place& place) {
  return Box(parent, std::move(name), place).AddComponent<Label>(std::move(text), style);
}

std::string InlineIcon(std::string_view icon) { return fmt::format(R"(<sprite name="ui/icons/{}">)", icon); }

SpritePtr SpriteOf(Surface surface) {
  // Follows the order of Surface, whose value is the index; a surface added to the enum needs its
  // sprite at the same position.
  constexpr std::array names{"ui/panel",         "ui/plate",     "ui/wood",  "ui/card",
                             "ui/card_selected", "ui/card_gold", "ui/inset", "ui/bubble"};
  return Sprite::Find(names[static_cast<size_t>(surface)]);
}

Image& Panel(GameObject& parent, std::string name, Surface surface, const Place& place) {
  return Box(parent, std::move(name), place).AddComponent<Image>(SpriteOf(surface));
}

Image& Dimmer(GameObject& parent) {
  // Reaches past the screen, which a shaking camera would otherwise uncover.
  Image& dimmer = Box(parent, "Dimmer", Fill(-64)).AddComponent<Image>();
  dimmer.SetColor(palette::dusk);
  Arrive(dimmer.gameObject(), Arrival::Fade);
  return dimmer;
}

Image& Backdrop(GameObject& parent, std::string_view sprite) {
  return Box(parent, "Backdrop").AddComponent<Image>(Sprite::Find(sprite));
}

GameObject& Sunburst(GameObject& parent, const Place& place, Color color) {
  GameObject& burst = Box(parent, "Sunburst", place);
  // Only the child turns. The burst itself stays free for a caller to move or scale, and the glow
  // keeps still.
  KeepMoving(Picture(burst, "Rays", "ui/rays", Fill(), color).gameObject(), Idling::Spin);
  Picture(burst, "Glow", "ui/glow", Fill(), Lerp(color, colors::white, 0.5f).WithAlpha(0.8f * color.a));
  return burst;
}

Label& Ribbon(GameObject& parent, std::string name, std::string text, Tint tint, const Place& place) {
  GameObject& ribbon = TintedShape(parent, std::move(name), "ribbons", tint, place);
  // Read after the place has been applied, because everything inside is a share of it. At 104 the
  // letters are 41.6 high, and the larger bottom margin (34.32 against 7.28) lifts them 13.52
  // above the middle.
  const float height = ribbon.rect().size().y;
  return Text(ribbon, "Label", std::move(text), Outlined(0.4f * height, tint),
              Fill(0.58f * height, 0.33f * height, 0.58f * height, 0.07f * height));
}

Label& Badge(GameObject& parent, std::string name, std::string text, Tint tint, const Place& place) {
  GameObject& badge = TintedShape(parent, std::move(name), "badges", tint, place);
  const float height = badge.rect().size().y;
  return Text(badge, "Label", std::move(text), Outlined(0.56f * height, tint),
              Fill(0.16f * height, 0.1f * height, 0.16f * height, 0));
}

Label& Counter(GameObject& parent, std::string name, std::string_view iconSprite, const Place& place) {
  GameObject& pill = Picture(parent, std::move(name), "ui/pill", place).gameObject();
  const float height = pill.rect().size().y;
  // At height 56 the icon is 70 square and starts 14 outside the left edge, so it ends at 56,
  // exactly where the label's left margin begins. Changing one of these shares means changing the
  // other.
  Picture(pill, "Icon", iconSprite, Left(Vec2(1.25f * height), {-0.25f * height, 0.03f * height}));
  return Text(pill, "Label", "0", Heading(0.56f * height), Fill(height, 0.04f * height, 0.35f * height, 0));
}

Image& ProgressBar(GameObject& parent, std::string name, Tint tint, const Place& place) {
  GameObject& track = Picture(parent, std::move(name), "ui/bars/track", place).gameObject();
  // The rim is a seventh of the height. A track 42 high has 6 left, right and above the fill, and
  // 8 below.
  const float rim = track.rect().size().y / 7;
  return *TintedShape(track, "Fill", "bars", tint, Fill(rim, 4 * rim / 3, rim, rim)).GetComponent<Image>();
}

GameObject& Row(GameObject& parent, std::string name, float spacing, const Place& place) {
  return Arrangement(Box(parent, std::move(name), place), LayoutGroup::Flow::Row, {spacing, 0}).gameObject();
}

GameObject& Column(GameObject& parent, std::string name, float spacing, const Place& place) {
  return Arrangement(Box(parent, std::move(name), place), LayoutGroup::Flow::Column, {0, spacing})
      .gameObject();
}

GameObject& Grid(GameObject& parent, std::string name, int columns, Vec2 spacing, const Place& place) {
  LayoutGroup& grid = Arrangement(Box(parent, std::move(name), place), LayoutGroup::Flow::Grid, spacing);
  grid.columns = columns;
  return grid.gameObject();
}

}  // namespace rivetta::theme
