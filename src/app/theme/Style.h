// The game's colours and lettering.
#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/text/TextStyle.h"

namespace rivetta::theme {

namespace palette {
inline constexpr Color ink = Color::Hex(0x5a3419);
inline constexpr Color softInk = Color::Hex(0x96693f);
inline constexpr Color cream = Color::Hex(0xfff6e0);
inline constexpr Color teal = Color::Hex(0x11919b);
inline constexpr Color deepTeal = Color::Hex(0x08454f);
inline constexpr Color coral = Color::Hex(0xf0564a);
inline constexpr Color brass = Color::Hex(0xffc93f);
inline constexpr Color green = Color::Hex(0x4fb324);
inline constexpr Color dusk = Color::Hex(0x260c14, 0.64f);
}  // namespace palette

// The colours that buttons, ribbons, bars and badges come in. Green goes ahead, coral backs out, gold costs
// or pays, and teal is everything else.
enum class Tint { Green, Teal, Coral, Gold, Purple, Cream, Grey };

// As in the names of the sprites.
std::string_view NameOf(Tint tint);

// All the styles are centred, and shrink a text that would not fit.

// White, outlined and on one line: for anything that stands on a colour or on a picture.
TextStyle Outlined(float size = 36, Tint on = Tint::Teal);
// Golden, outlined and on one line: for the big moments.
TextStyle Headline(float size = 72);
// Dark and on one line: for headings and numbers on cream.
TextStyle Heading(float size = 34, Color color = palette::ink);
// Wrapping: for sentences.
TextStyle Body(float size = 28, Color color = palette::ink);

TextStyle Aligned(TextStyle style, TextAlign align, VerticalAlign verticalAlign = VerticalAlign::Middle);
TextStyle Wrapping(TextStyle style);

}  // namespace rivetta::theme
