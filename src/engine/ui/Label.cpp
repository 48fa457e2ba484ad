/*
 * Keeps a label's text and style, and resizes its rectangle when either changes and a fit is set.
 * The text is laid out in white and tinted when drawn, so a new colour leaves the layout's input
 * as it was.
 */
#include "engine/ui/Label.h"

#include <cmath>
#include <utility>

namespace rivetta {

Label::Label(std::string text, const TextStyle& style) : text_(std::move(text)) {
  raycastTarget = false;
  SetStyle(style);
}

void Label::SetText(std::string text) {
  text_ = std::move(text);
  FitRect();
}

TextStyle Label::style() const {
  TextStyle style = whiteStyle;
  style.color = color();
  return style;
}

void Label::SetStyle(const TextStyle& style) {
  whiteStyle = style;
  whiteStyle.color = colors::white;
  SetColor(style.color);
  FitRect();
}

void Label::SetFit(TextFit fit) {
  fit_ = fit;
  FitRect();
}

// Calls share one layout, so the reference shows whatever box was set last.
const TextLayout& Label::LayOutIn(const Rect& box) const {
  layout_.Set(text_, whiteStyle, box);
  return layout_;
}

// Rounds up, or the text might not fit the very box that was measured for it.
void Label::FitRect() {
  if (fit_ == TextFit::None) return;
  Vec2 size = rect().size();
  // A measured width of 41.2 becomes 43. The height stays as it was.
  if (fit_ == TextFit::Width) size.x = std::ceil(LayOutIn({0, 0, 0, size.y}).size().x) + 1;
  if (fit_ == TextFit::Height) size.y = std::ceil(LayOutIn({0, 0, size.x, 0}).size().y) + 1;
  rect().SetSize(size);
}

}  // namespace rivetta
