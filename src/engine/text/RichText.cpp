/*
 * Walks the text from front to back and turns it into a list of symbols. Formatting tags change
 * only the pen, and each new symbol starts as a copy of the pen, so a tag affects what follows it.
 * A tag that is not understood falls back to plain characters.
 */
#include "engine/text/RichText.h"

#include <bit>
#include <charconv>
#include <optional>
#include <string>

namespace rivetta {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

// Needs a text that is not empty, and always takes at least one byte, so that Read moves on. The
// leading ones give the length: C3 A9 has 2, then 3 << 6 | 0x29 = 0xE9.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return replacementCharacter;
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in the text and is read as a new character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return replacementCharacter;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

// What `tag` holds between a prefix and a suffix.
std::optional<std::string_view> Between(std::string_view tag, std::string_view prefix,
                                        std::string_view suffix) {
  if (tag.size() < prefix.size() + suffix.size() || !tag.starts_with(prefix) || !tag.ends_with(suffix))
    return {};
  return tag.substr(prefix.size(), tag.size() - prefix.size() - suffix.size());
}

std::optional<uint32_t> ParseNumber(std::optional<std::string_view> digits, int base) {
  if (!digits) return {};
  uint32_t number = 0;
  const auto [end, error] = std::from_chars(digits->begin(), digits->end(), number, base);
  // The digits must fill the whole text, so "12x" and an empty one are refused.
  return error == std::errc{} && end == digits->end() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::optional<std::string_view> digits) {
  const std::optional<uint32_t> number = ParseNumber(digits, 16);
  if (number && digits->size() == 6) return Color::Hex(*number);
  if (number && digits->size() == 8)
    return Color::Hex(*number >> 8, static_cast<float>(*number & 0xFF) / 255);
  return {};
}

class SymbolReader {
 public:
  explicit SymbolReader(const TextStyle& style) : style(style) { pen.font = style.font; }

  std::vector<TextSymbol> Read(std::string_view text) && {
    while (!text.empty()) {
      const size_t close = style.isRich && text.front() == '<' ? text.find('>') : text.npos;
      // Only the '<' of a refused tag is taken as a character, so in "<<b>" the second '<' still
      // opens a tag.
      if (close != text.npos && Obey(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
      } else {
        Add(TakeCharacter(text));
      }
    }
    return std::move(symbols);
  }

 private:
  void Add(char32_t character) { symbols.emplace_back(pen).character = character; }

  void AddSprite(std::string_view name) {
    SpritePtr sprite = Sprite::TryFind(name);
    if (!sprite) sprite = Sprite::Find("ui/inline/" + std::string(name));
    // When neither call gives a sprite, no symbol is added, yet the tag counts as obeyed and is
    // not shown.
    if (sprite) symbols.emplace_back(pen).sprite = std::move(sprite);
  }

  bool Obey(std::string_view tag) {
    if (const auto name = Between(tag, "sprite name=\"", "\"")) {
      AddSprite(*name);
    } else if (const auto color = ParseColor(Between(tag, "color=#", ""))) {
      pen.color = color;
    } else if (const auto percent = ParseNumber(Between(tag, "size=", "%"), 10)) {
      pen.scale = static_cast<float>(*percent) / 100;
    } else if (tag == "/color") {
      // Tags do not nest: this returns to the style's colour, not to that of an enclosing tag.
      pen.color.reset();
    } else if (tag == "/size") {
      pen.scale = 1;
    } else if (tag == "b" || tag == "/b") {
      pen.font = tag == "b" ? FontFace::Heading : style.font;
    } else if (tag == "br") {
      Add('\n');
    } else {
      return false;
    }
    return true;
  }

  const TextStyle& style;
  TextSymbol pen;
  std::vector<TextSymbol> symbols;
};

}  // namespace

std::vector<TextSymbol> ReadSymbols(std::string_view text, const TextStyle& style) {
  return SymbolReader(style).Read(text);
}

}  // namespace rivetta
