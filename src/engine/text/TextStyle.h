// How a text looks and how it is fitted into its box. `size` is in the units of whatever draws the text; the
// outline and the shadow are fractions of it, so that they keep their look when the text is scaled or shrunk.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace rivetta {

enum class FontFace { Heading, Body };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  FontFace font = FontFace::Body;
  float size = 32;
  Color color{1, 1, 1, 1};
  float bottomShade = 0;  // 0..1: how far the foot of each line blends towards the outline's colour

  float outlineWidth = 0;  // up to about 0.16, less the shadow's softness
  Color outlineColor{0, 0, 0, 1};
  Vec2 shadowOffset{0, -0.06f};
  float shadowSoftness = 0;
  Color shadowColor{0, 0, 0, 0};

  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;  // of the capitals, so that one line looks centred
  float lineSpacing = 1.15f;                            // from baseline to baseline, times `size`
  float letterSpacing = 0;                              // times `size`
  bool wraps = true;
  bool shrinksToFit = false;
  float minSize = 0;   // where shrinking stops
  bool isRich = true;  // whether tags are obeyed

  bool operator==(const TextStyle&) const = default;
};

}  // namespace rivetta
