// The parts of the kit that only show something. Each function adds a named child to `parent` and returns
// what a behaviour will want to change. Only panels, dimmers, backdrops and hit areas stop pointers.
#pragma once

#include <string>
#include <string_view>

#include "app/theme/Place.h"
#include "app/theme/Style.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"

namespace rivetta::theme {

// An empty rectangle, and one that catches pointers.
GameObject& Box(GameObject& parent, std::string name, const Place& place = Fill());
GameObject& HitArea(GameObject& parent, std::string name, const Place& place = Fill());

// Any sprite, in its own proportions unless it is sliced. Besides "ui/icons/..." (in colour) and
// "ui/glyphs/..." (white, for buttons) there are white shapes to colour: "ui/rounded", "ui/capsule",
// "ui/outline", "ui/circle", "ui/ring", "ui/glow", "ui/rays" and "ui/sparkle".
Image& Picture(GameObject& parent, std::string name, std::string_view sprite, const Place& place,
               Color color = {});

// A text may hold an icon: "100 " + InlineIcon("coin").
Label& Text(GameObject& parent, std::string name, std::string text, const TextStyle& style,
            const Place& place);
std::string InlineIcon(std::string_view icon);

enum class Surface {
  Framed,        // cream in a teal and brass frame 30 wide: dialogs
  Plate,         // dark teal with a brass rim: over the game
  Wood,          // a signboard
  Card,          // raised, on cream
  SelectedCard,  // the same in teal
  GoldCard,      // and in gold
  Inset,         // sunk into cream
  Bubble,        // speech; "ui/bubble_tail" hangs from it, 14 above its bottom edge
};
SpritePtr SpriteOf(Surface surface);
Image& Panel(GameObject& parent, std::string name, Surface surface, const Place& place);

// Darkens and blocks everything beneath; fades in.
Image& Dimmer(GameObject& parent);
// Covers the screen. "ui/workshop_soft" suits any menu.
Image& Backdrop(GameObject& parent, std::string_view sprite = "ui/workshop_soft");
// Slowly turning rays, to go behind a prize.
GameObject& Sunburst(GameObject& parent, const Place& place, Color color = palette::brass);

// The labels and the fill that these return are children of the named object. Good heights: 104, 42, 56
// and 42.
Label& Ribbon(GameObject& parent, std::string name, std::string text, Tint tint, const Place& place);
Label& Badge(GameObject& parent, std::string name, std::string text, Tint tint, const Place& place);
// A number in a pill, with an icon (its sibling "Icon") over the left end.
Label& Counter(GameObject& parent, std::string name, std::string_view iconSprite, const Place& place);
Image& ProgressBar(GameObject& parent, std::string name, Tint tint, const Place& place);

// Objects that arrange their children, centred. Their `LayoutGroup` has more to offer.
GameObject& Row(GameObject& parent, std::string name, float spacing, const Place& place);
GameObject& Column(GameObject& parent, std::string name, float spacing, const Place& place);
GameObject& Grid(GameObject& parent, std::string name, int columns, Vec2 spacing, const Place& place);

}  // namespace rivetta::theme
