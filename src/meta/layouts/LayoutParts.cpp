/*
 * Small parts that several layouts share, and the one way in which they set up a component pool: a
 * template and the parent for its copies.
 */
#include "meta/layouts/LayoutParts.h"

#include <array>
#include <utility>

#include "engine/particles/Trail.h"

namespace rivetta {

using namespace theme;

void SetUpPool(ComponentPool& pool, GameObject& parent, std::string name, GameObject::Builder build) {
  pool.parent = parent;
  pool.templateObject = parent.AddTemplate(std::move(name), std::move(build));
}

std::string_view BoosterIcon(NXMatch3::BoosterType type) {
  constexpr std::array icons{"ui/boosters/bomb", "ui/boosters/disco_ball", "ui/boosters/rocket",
                             "ui/boosters/missile"};
  // The list has to follow the order of `BoosterType`: a value of 1 gives the disco ball. A value
  // past the fourth entry makes `at` throw.
  return icons.at(static_cast<std::size_t>(type));
}

void AddPrizeBackdrop(GameObject& layer) { Backdrop(layer).SetColor(Color::Hex(0x80657a)); }

GameObject& AddTapHint(GameObject& parent, std::string text, float delay) {
  GameObject& hint = Box(parent, "Hint", Bottom({600, 56}, {0, 26}));
  // The fade is on the hint and the pulse on the text inside it, so each has an object to itself.
  Arrive(hint, Arrival::Fade, delay);
  KeepMoving(Text(hint, "Text", std::move(text), Outlined(38, Tint::Cream), Fill()).gameObject(),
             Idling::Pulse);
  return hint;
}

Trail& AddDragTrail(GameObject& parent) {
  auto& trail = parent.AddChild("Trail").AddComponent<Trail>();
  trail.width = 70;
  trail.headColor = Color::Hex(0xffe680, 0.9f);
  // No alpha at the tail, so the trail fades out along its length.
  trail.tailColor = palette::brass.WithAlpha(0);
  return trail;
}

GameObject& AddPlusSign(GameObject& parent, const Place& place) {
  GameObject& sign = Picture(parent, "Plus", "ui/buttons/round_green", place).gameObject();
  // Read once the picture has its place. A sign of 44 by 44 gets a glyph of 26.4, set off by 2.42.
  const Vec2 size = sign.rect().size();
  Picture(sign, "Glyph", "ui/glyphs/plus", Center(0.6f * size, {0, 0.055f * size.y}));
  return sign;
}

}  // namespace rivetta
