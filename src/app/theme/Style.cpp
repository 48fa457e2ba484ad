/*
 * Builds lettering in layers: Body sets the basics, Heading changes font and wrapping, Outlined
 * adds a tinted rim and Headline recolours that. A change to a lower layer therefore reaches the
 * styles above it, unless they override it. Tint names and outline colours come from one table.
 */
#include "app/theme/Style.h"

#include <array>

namespace rivetta::theme {
namespace {

struct TintLook {
  std::string_view name;
  Color outline;
};

// Indexed by the value of Tint, so the entries must keep the enum's order, and a new tint needs an
// entry here. The names also end up in sprite paths.
constexpr std::array<TintLook, 7> tintLooks{{
    {"green", Color::Hex(0x22611a)},
    {"teal", Color::Hex(0x08505b)},
    {"coral", Color::Hex(0x82202a)},
    {"gold", Color::Hex(0x8a440c)},
    {"purple", Color::Hex(0x41207e)},
    {"cream", Color::Hex(0x6b3f1c)},
    {"grey", Color::Hex(0x5b585c)},
}};

const TintLook& LookOf(Tint tint) { return tintLooks[static_cast<size_t>(tint)]; }

}  // namespace

std::string_view NameOf(Tint tint) { return LookOf(tint).name; }

TextStyle Outlined(float size, Tint on) {
  TextStyle style = Heading(size, colors::white);
  style.outlineWidth = 0.085f;
  style.outlineColor = style.shadowColor = LookOf(on).outline;
  style.letterSpacing = 0.02f;
  return style;
}

TextStyle Headline(float size) {
  TextStyle style = Outlined(size, Tint::Gold);
  style.color = Color::Hex(0xffee7a);
  style.outlineColor = Color::Hex(0x7a2a08);
  style.shadowColor = Color::Hex(0x4a1604);
  style.bottomShade = 0.18f;
  return style;
}

TextStyle Heading(float size, Color color) {
  TextStyle style = Body(size, color);
  style.font = FontFace::Heading;
  style.lineSpacing = 1.1f;
  style.wraps = false;
  return style;
}

TextStyle Body(float size, Color color) {
  TextStyle style;
  style.size = size;
  style.color = color;
  style.lineSpacing = 1.25f;
  style.shrinksToFit = true;
  // A text of size 28 may shrink to 11.2 and no further.
  style.minSize = size * 0.4f;
  return style;
}

TextStyle Aligned(TextStyle style, TextAlign align, VerticalAlign verticalAlign) {
  // The style came in by value, so the caller's own is unchanged.
  style.align = align;
  style.verticalAlign = verticalAlign;
  return style;
}

TextStyle Wrapping(TextStyle style) {
  style.wraps = true;
  return style;
}

}  // namespace rivetta::theme
