/*
 * Turns a text into symbols, breaks them into lines, picks a font size and places each symbol,
 * then draws the letters in coats from back to front. Set measures each advance once as a fraction
 * of the font size, so Arrange can try smaller sizes without measuring again. Draw and
 * CaretPosition only read what Arrange leaves behind.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"

namespace rivetta {
namespace {

constexpr float inlineSpriteHeight = 1.1f;
constexpr float shrinkStep = 0.96f;
constexpr float smallestShrink = 0.1f;
constexpr float fitTolerance = 1.0001f;
constexpr float unlimited = std::numeric_limits<float>::infinity();

// Lengths are multiples of the font size.
struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;  // without trailing spaces
  float scale = 1;  // of its largest symbol
  bool splitsWord = false;
};

bool IsBlank(const TextSymbol& symbol) { return !symbol.sprite && symbol.character <= ' '; }

float Advance(const TextSymbol& symbol, const TextStyle& style) {
  if (symbol.sprite) {
    // A sprite keeps its shape: 64 by 32 pixels at scale 1 gives 1.1 * 64 / 32 = 2.2.
    return symbol.scale * inlineSpriteHeight * symbol.sprite->pixelSize.x / symbol.sprite->pixelSize.y;
  }
  if (symbol.character < ' ' && symbol.character != '\t') return 0;
  const float advance = FontLibrary::shared().Advance(symbol.font, std::max(symbol.character, U' '));
  return symbol.scale * (advance + style.letterSpacing);
}

// A word with a slash in it: a path or an address, whose hyphens must not look like those of a broken word.
bool IsInPath(std::span<const TextSymbol> symbols, size_t index) {
  const auto isSlash = [](const TextSymbol& symbol) { return symbol.character == '/'; };
  size_t begin = index;
  while (begin > 0 && !IsBlank(symbols[begin - 1])) --begin;
  size_t end = index;
  while (end < symbols.size() && !IsBlank(symbols[end])) ++end;
  return std::ranges::any_of(symbols.subspan(begin, end - begin), isSlash);
}

// Takes whole words while they fit; a word too long for any line is split. A line may also end after a
// hyphen, or, in a path or an address, after a slash only.
Line TakeLine(std::span<const TextSymbol> symbols, size_t begin, float maxWidth) {
  Line line{begin, begin};
  std::optional<Line> atLastBreak;
  float x = 0;
  while (line.end < symbols.size()) {
    const TextSymbol& symbol = symbols[line.end];
    x += symbol.advance;
    if (!IsBlank(symbol)) {
      // The first visible symbol is taken however wide it is, so each line moves on and BreakLines
      // ends. Blanks are not tested, so trailing spaces may hang over the edge.
      if (x > maxWidth && line.width > 0) {
        line.splitsWord = true;
        // The saved break was copied without splitsWord, so the flag survives only where the line
        // had nowhere to break. With advances of 0.5 and a limit of 1.8, "ab cd" ends after the
        // space with a width of 1.
        return atLastBreak.value_or(line);
      }
      // The first visible symbol replaces the starting 1, so a line of small text is low, while a
      // blank line keeps its full height.
      line.scale = line.width > 0 ? std::max(line.scale, symbol.scale) : symbol.scale;
      line.width = x;
    }
    ++line.end;
    if (symbol.character == '\n') break;
    const bool endsAPart =
        symbol.character == '/' || (symbol.character == '-' && !IsInPath(symbols, line.end - 1));
    // Leading blanks do not count as a break, or a long first word would leave an empty line above
    // it.
    if (line.width > 0 && (IsBlank(symbol) || endsAPart)) atLastBreak = line;
  }
  return line;
}

std::vector<Line> BreakLines(std::span<const TextSymbol> symbols, float maxWidth) {
  // An empty text still gives one line, which Extent relies on and which lets Set tell that it has
  // run.
  std::vector<Line> lines{TakeLine(symbols, 0, maxWidth)};
  while (lines.back().end < symbols.size()) lines.push_back(TakeLine(symbols, lines.back().end, maxWidth));
  return lines;
}

// The last line needs no gap beneath it.
Vec2 Extent(const std::vector<Line>& lines, float lineSpacing) {
  // One line at a spacing of 1.15 gives -0.15 + 1.15 = 1, and two give 2.15.
  Vec2 extent(0, lines.back().scale * (1 - lineSpacing));
  for (const Line& line : lines)
    extent = {std::max(extent.x, line.width), extent.y + line.scale * lineSpacing};
  return extent;
}

Vec2 Room(const Rect& box) {
  return Vec2(box.width > 0 ? box.width : unlimited, box.height > 0 ? box.height : unlimited) * fitTolerance;
}

bool Fits(Vec2 size, const Rect& box) { return size.x <= Room(box).x && size.y <= Room(box).y; }

// One coat of all the letters: their shadow, their outline or their face.
struct Coat {
  Vec2 offset{0, 0};
  FieldEdge edge;
  Color color;
  bool isFace = false;
};

void DrawCoat(DrawList& list, std::span<const TextSymbol> symbols, const TextStyle& style, float fontSize,
              const Coat& coat, Color tint) {
  FontLibrary& fonts = FontLibrary::shared();
  std::vector<Vertex> corners;
  corners.reserve(symbols.size() * 4);
  const Texture* page = nullptr;
  const auto flush = [&] {
    if (page) list.AddFieldQuads(corners, *page, coat.edge);
    corners.clear();
  };
  for (const TextSymbol& symbol : symbols) {
    if (symbol.sprite || IsBlank(symbol)) continue;
    const Glyph& glyph = fonts.GlyphOf(symbol.font, symbol.character);
    if (!glyph.page) continue;
    if (glyph.page != page) flush();
    page = glyph.page;

    // Only as much of the field's rim as this coat can reach is worth filling.
    const float reach = 0.5f - coat.edge.threshold + coat.edge.softness / 2 + 0.15f;
    // The same share comes off the area and the uv, so the picture stays in place. A threshold of
    // 0.5 with no softness cuts 0.35 of the field, which is 0.15 of the font size from each side.
    const Vec2 trim = std::max(0.5f - reach, 0.0f) / FontLibrary::fieldPerEm / glyph.area.size();
    const auto trimmed = [&](const Rect& rect) {
      return Rect::Between(rect.PointAt(trim), rect.PointAt(1.0f - trim));
    };
    const Color color = coat.isFace ? symbol.color.value_or(coat.color) : coat.color;
    for (Vertex corner : RectCorners(trimmed(glyph.area), trimmed(glyph.uv), color)) {
      if (coat.isFace && style.bottomShade > 0) {
        // This is 0 at the top of the capitals and 1 on the baseline. Corners can lie beyond both,
        // so the blend must not be clamped, or the slope between them would change.
        const float depth = 1 - corner.position.y / fonts.CapHeight(symbol.font);
        corner.color = LerpUnclamped(color, style.outlineColor.WithAlpha(color.a), depth * style.bottomShade);
      }
      corner.color = corner.color * tint;
      corner.position =
          Vec3(symbol.origin + (Vec2(corner.position) * symbol.scale + coat.offset) * fontSize, 0);
      corners.push_back(corner);
    }
  }
  flush();
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) {
  Set(text, style, box);
}

void TextLayout::Set(std::string_view newText, const TextStyle& newStyle, const Rect& newBox) {
  // No lines means that nothing has been laid out yet, so even default values must go through.
  if (lineCount_ > 0 && text == newText && style == newStyle && box == newBox) return;
  text = newText;
  style = newStyle;
  box = newBox;
  symbols_ = ReadSymbols(text, style);
  for (TextSymbol& symbol : symbols_) symbol.advance = Advance(symbol, style);
  Arrange();
}

void TextLayout::Arrange() {
  const float smallest =
      style.shrinksToFit ? std::max(style.minSize, style.size * smallestShrink) : style.size;
  std::vector<Line> lines;
  // Each try is 4% smaller, as 32 then 30.72, and the last is exactly the smallest. The negated
  // comparison below also ends the loop for a size of zero or NaN.
  for (fontSize_ = style.size;; fontSize_ = std::max(fontSize_ * shrinkStep, smallest)) {
    lines = BreakLines(symbols_, style.wraps ? Room(box).x / fontSize_ : unlimited);
    size_ = Extent(lines, style.lineSpacing) * fontSize_;
    // A size that would split a word is refused while a smaller one is left.
    const bool isGood = Fits(size_, box) && std::ranges::none_of(lines, &Line::splitsWord);
    if (isGood || !(fontSize_ > std::max(smallest, 0.0f))) break;
  }
  lineCount_ = static_cast<int>(lines.size());

  // Both enumerations count halves of the spare room.
  const float leftShare = static_cast<float>(style.align) / 2;
  const float topShare = static_cast<float>(style.verticalAlign) / 2;
  const float capHeight = FontLibrary::shared().CapHeight(style.font);
  float top = box.max().y - (box.height - size_.y) * topShare;
  for (const Line& line : lines) {
    const float height = line.scale * fontSize_;
    // Centres the capitals in the line's height: if they are 0.7 tall, the baseline lies 0.85
    // down, with 0.15 spare above and below. After the last line, the end point stays for
    // CaretPosition.
    end = {box.x + (box.width - line.width * fontSize_) * leftShare, top - height * (1 + capHeight) / 2};
    for (TextSymbol& symbol : std::span(symbols_).subspan(line.begin, line.end - line.begin)) {
      symbol.origin = end;
      end.x += symbol.advance * fontSize_;
    }
    top -= height * style.lineSpacing;
  }
}

bool TextLayout::overflows() const { return !Fits(size_, box); }

Vec2 TextLayout::CaretPosition(size_t index) const {
  return index < symbols_.size() ? symbols_[index].origin : end;
}

void TextLayout::Draw(DrawList& list, Color tint) const {
  if (tint.a <= 0) return;
  const Color fade = colors::white.WithAlpha(tint.a);
  // An outline of 0.1 gives 0.5 - 0.1 * 2.33 = 0.27. The field falls to 0 at the spread, so the
  // floor keeps the threshold above that.
  const float outerThreshold = std::max(0.5f - style.outlineWidth * FontLibrary::fieldPerEm, 0.05f);
  const auto draw = [&](const Coat& coat, Color by) { DrawCoat(list, symbols_, style, fontSize_, coat, by); };
  if (style.shadowColor.a > 0) {
    const FieldEdge edge{outerThreshold, style.shadowSoftness * FontLibrary::fieldPerEm};
    draw({.offset = style.shadowOffset, .edge = edge, .color = style.shadowColor}, fade);
  }
  // Each coat covers all the letters before the next begins, so an outline never hides a
  // neighbour's face.
  if (style.outlineWidth > 0) draw({.edge = {outerThreshold, 0}, .color = style.outlineColor}, fade);
  draw({.color = style.color, .isFace = true}, tint);

  const float capHeight = FontLibrary::shared().CapHeight(style.font);
  for (const TextSymbol& symbol : symbols_) {
    if (!symbol.sprite) continue;
    const float size = symbol.scale * fontSize_;
    // The sprite's middle sits at half the height of the capitals. Its advance already holds the
    // symbol's scale, so the width needs only the font size.
    const Rect area{symbol.origin.x, symbol.origin.y + (capHeight - inlineSpriteHeight) * size / 2,
                    symbol.advance * fontSize_, inlineSpriteHeight * size};
    list.AddSprite(*symbol.sprite, area, fade);
  }
}

}  // namespace rivetta
