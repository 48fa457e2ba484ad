/*
 * Passes its public fields to the layout on each call, so a change to them takes effect without
 * further steps.
 */
#include "engine/text/TextRenderer.h"

#include <utility>

namespace rivetta {

TextRenderer::TextRenderer(const TextStyle& style, std::string text) : text(std::move(text)), style(style) {}

const TextLayout& TextRenderer::layout() {
  layout_.Set(text, style, Rect::Between(-boxSize / 2.0f, boxSize / 2.0f));
  return layout_;
}

void TextRenderer::Draw(DrawList& list) { layout().Draw(list, color); }

}  // namespace rivetta
