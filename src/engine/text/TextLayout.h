// A UTF-8 text set in a box: measured at once, with no window, and drawn sharp at any scale.
// A side of the box that is 0 sets no limit, and the text is aligned about that line.
//
// Tags: <sprite name="X"> (the sprite "X", else "ui/inline/X"), <color=#rrggbb> or <color=#rrggbbaa> and
// </color>, <size=150%> and </size>, <b> and </b>, <br>. Anything else in angle brackets is shown as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"

namespace rivetta {

class DrawList;

// One character or inline sprite of a text.
struct TextSymbol {
  char32_t character = 0;
  SpritePtr sprite;
  FontFace font = FontFace::Body;
  float scale = 1;  // times the font size
  std::optional<Color> color;
  Vec2 origin{0, 0};  // the left end of its baseline, once laid out
  float advance = 0;  // times the font size
};

class TextLayout {
 public:
  TextLayout() = default;
  TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

  // Lays the text out again unless nothing has changed, so it may be called every frame.
  void Set(std::string_view text, const TextStyle& style, const Rect& box);

  // The room that the lines take.
  Vec2 size() const { return size_; }
  // The style's size, or less when the text was shrunk.
  float fontSize() const { return fontSize_; }
  int lineCount() const { return lineCount_; }
  bool overflows() const;
  const std::vector<TextSymbol>& symbols() const { return symbols_; }
  // On the baseline, before the symbol of that index; after the last one for any greater index.
  Vec2 CaretPosition(size_t index) const;

  // `tint` multiplies the letters' colour, and its alpha fades outline, shadow and sprites too.
  void Draw(DrawList& list, Color tint = {1, 1, 1, 1}) const;

 private:
  void Arrange();

  std::string text;
  TextStyle style;
  Rect box;
  std::vector<TextSymbol> symbols_;
  Vec2 size_{0, 0};
  Vec2 end{0, 0};
  float fontSize_ = 0;
  int lineCount_ = 0;
};

}  // namespace rivetta
