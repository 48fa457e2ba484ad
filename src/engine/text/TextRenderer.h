// A text in the world, in a box centred on its object. `style.size` is in the object's units.
#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace rivetta {

class TextRenderer : public Renderer {
 public:
  std::string text;
  TextStyle style;
  Color color{1, 1, 1, 1};  // tints the letters; its alpha fades the whole text
  Vec2 boxSize{0, 0};       // 0 sets no limit

  TextRenderer() = default;
  explicit TextRenderer(const TextStyle& style, std::string text = {});

  const TextLayout& layout();
  void Draw(DrawList& list) override;

 private:
  TextLayout layout_;
};

}  // namespace rivetta
