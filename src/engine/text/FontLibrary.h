// The game's fonts. Measures are fractions of the font size and need no window. A glyph's picture is made
// when it is first drawn, as a distance field: one small picture serves every size, outline and shadow.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/text/TextStyle.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace rivetta {

struct Glyph {
  const Texture* page = nullptr;  // null for one with no ink
  Rect uv;
  Rect area;  // about the left end of its baseline
};

class FontLibrary {
 public:
  static constexpr int pageSize = 1024;
  static constexpr int pixelsPerEm = 56;
  static constexpr int spread = 12;  // how many pixels the field reaches to either side of an edge
  // How much the field changes over a distance of one font size.
  static constexpr float fieldPerEm = pixelsPerEm / (2.0f * spread);

  // Shipped fonts never change, so one library serves the whole process.
  static FontLibrary& shared();

  FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // A character that one font lacks comes from the other, or else is shown as a question mark.
  float Advance(FontFace font, char32_t character);
  float CapHeight(FontFace font) const { return capHeights[static_cast<int>(font)]; }
  const Glyph& GlyphOf(FontFace font, char32_t character);

 private:
  using Key = std::pair<FontFace, char32_t>;

  struct Page {
    Bitmap bitmap{pageSize, pageSize};
    std::unique_ptr<Texture> texture;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
  };

  FT_FaceRec_* Load(FontFace font, char32_t character);
  Glyph Rasterise(FontFace font, char32_t character);
  Page& PageWithRoomFor(const Bitmap& field);

  FT_LibraryRec_* library = nullptr;
  std::array<FT_FaceRec_*, 2> faces{};
  std::array<float, 2> capHeights{};
  std::map<Key, float> advances;
  std::map<Key, Glyph> glyphs;
  std::vector<std::unique_ptr<Page>> pages;
};

}  // namespace rivetta
