// A text set in its object's rectangle; see TextLayout.h for its tags. Its colour is that of the letters, and
// its alpha fades outline and shadow too. Pointers pass through it.
#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace rivetta {

// Which side of the rectangle follows the text. With `Width` the text does not wrap.
enum class TextFit { None, Width, Height };

class Label : public Graphic {
 public:
  explicit Label(std::string text = {}, const TextStyle& style = {});

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  TextStyle style() const;
  void SetStyle(const TextStyle& style);
  void SetFit(TextFit fit);

  // The text as it is set now.
  const TextLayout& layout() const { return LayOutIn(rect().localRect()); }

  void Draw(DrawList& list) override { layout().Draw(list, color()); }

 private:
  const TextLayout& LayOutIn(const Rect& box) const;
  void FitRect();

  std::string text_;
  TextStyle whiteStyle;
  TextFit fit_ = TextFit::None;
  mutable TextLayout layout_;
};

}  // namespace rivetta
