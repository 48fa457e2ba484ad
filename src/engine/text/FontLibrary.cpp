/*
 * Answers advances and glyph pictures from two maps, and asks FreeType only when a key is new.
 * Load leaves the glyph in the slot of the face it returns, so callers read that slot before the
 * next Load. A new glyph is rendered at three times the stored size, turned into a distance field
 * and copied into a shared page, whose texture is then invalidated.
 */
#include "engine/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/AssetPath.h"
#include "engine/text/DistanceField.h"

namespace rivetta {
namespace {

constexpr std::array fontFiles{"fonts/Dosis-ExtraBold.otf", "fonts/Quicksand-Bold.ttf"};
constexpr int oversampling = 3;
constexpr int finePixelsPerEm = FontLibrary::pixelsPerEm * oversampling;
// FreeType gives metrics in 64ths of a pixel, so an em is 56 * 3 * 64 = 10752 units.
constexpr float fixedUnitsPerEm = finePixelsPerEm * 64;

// The rendered glyph with room for the field all round, and sides that the oversampling divides.
Coverage PaddedCoverage(const FT_Bitmap& ink) {
  constexpr int margin = FontLibrary::spread * oversampling;
  const auto padded = [](int size) {
    // Rounds up to a multiple of 3: a width of 11 becomes 11 + 72 = 83, then 84.
    return (size + 2 * margin + oversampling - 1) / oversampling * oversampling;
  };
  const int width = static_cast<int>(ink.width);
  const int rows = static_cast<int>(ink.rows);
  Coverage coverage{padded(width), padded(rows), {}};
  coverage.values.resize(static_cast<size_t>(coverage.width) * coverage.height);
  for (int y = 0; y < rows; ++y) {
    // FreeType's rows run from the top, and Coverage wants them from the bottom.
    std::copy_n(ink.buffer + (rows - 1 - y) * ink.pitch, width,
                &coverage.values[(y + margin) * coverage.width + margin]);
  }
  return coverage;
}

}  // namespace

FontLibrary& FontLibrary::shared() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  FT_Init_FreeType(&library);
  for (size_t i = 0; i < faces.size(); ++i) {
    const std::filesystem::path file = AssetPath(fontFiles[i]);
    if (FT_New_Face(library, file.c_str(), 0, &faces[i]) != 0) {
      log::Error("{}: not a readable font", file.string());
      continue;
    }
    FT_Set_Pixel_Sizes(faces[i], 0, finePixelsPerEm);
    const FT_Face face = Load(static_cast<FontFace>(i), 'H');
    if (face) capHeights[i] = static_cast<float>(face->glyph->metrics.horiBearingY) / fixedUnitsPerEm;
  }
}

// This closes the faces too.
FontLibrary::~FontLibrary() { FT_Done_FreeType(library); }

FT_Face FontLibrary::Load(FontFace font, char32_t character) {
  const int preferred = static_cast<int>(font);
  // The character is tried in both fonts before the question mark is tried in either. Index 0 is
  // FreeType's missing glyph, and a face that failed to open is skipped.
  for (const char32_t candidate : {character, U'?'}) {
    for (const FT_Face face : {faces[preferred], faces[1 - preferred]}) {
      const FT_UInt index = face ? FT_Get_Char_Index(face, candidate) : 0;
      if (index != 0 && FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING) == 0) return face;
    }
  }
  return nullptr;
}

float FontLibrary::Advance(FontFace font, char32_t character) {
  // The entry goes in first, so a character that cannot be loaded stays at 0 and is not looked up
  // again.
  const auto [entry, isNew] = advances.try_emplace({font, character}, 0.0f);
  if (const FT_Face face = isNew ? Load(font, character) : nullptr) {
    entry->second = static_cast<float>(face->glyph->advance.x) / fixedUnitsPerEm;
  }
  return entry->second;
}

const Glyph& FontLibrary::GlyphOf(FontFace font, char32_t character) {
  // A map keeps its entries in place, so the returned reference stays good as others are added.
  const auto [entry, isNew] = glyphs.try_emplace({font, character});
  if (isNew) entry->second = Rasterise(font, character);
  return entry->second;
}

Glyph FontLibrary::Rasterise(FontFace font, char32_t character) {
  const FT_Face face = Load(font, character);
  if (!face || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
  const FT_GlyphSlotRec& slot = *face->glyph;
  if (slot.bitmap.width == 0 || slot.bitmap.rows == 0) return {};

  const Bitmap field = DistanceField(PaddedCoverage(slot.bitmap), oversampling, spread);
  Page& page = PageWithRoomFor(field);
  for (int y = 0; y < field.height; ++y) {
    std::copy_n(&field.pixels[y * field.width], field.width, &page.bitmap.At(page.x, page.y + y));
  }
  page.texture->Invalidate();

  const Vec2 place(page.x, page.y);
  const Vec2 size(field.width, field.height);
  const Vec2 inkCorner(slot.bitmap_left, slot.bitmap_top - static_cast<int>(slot.bitmap.rows));
  // The field's lower left corner from the pen, in stored pixels: ink that starts 6 fine pixels to
  // the right, on the baseline, gives (2, 0), and less the spread (-10, -12).
  const Vec2 corner = inkCorner / float{oversampling} - float{spread};
  // The spare pixel keeps filtering from reaching the neighbouring glyph.
  page.x += field.width + 1;
  page.rowHeight = std::max(page.rowHeight, field.height + 1);
  return {page.texture.get(), Rect::Between(place / float{pageSize}, (place + size) / float{pageSize}),
          Rect::Between(corner / float{pixelsPerEm}, (corner + size) / float{pixelsPerEm})};
}

// Fills pages in rows from left to right, and looks only at the last page. A row is as tall as its
// tallest field, so its height is settled only when the next row begins.
FontLibrary::Page& FontLibrary::PageWithRoomFor(const Bitmap& field) {
  if (!pages.empty()) {
    Page& page = *pages.back();
    if (page.x + field.width > pageSize) {
      page.x = 0;
      page.y += std::exchange(page.rowHeight, 0);
    }
    if (page.y + field.height <= pageSize) return page;
  }
  // Each page is allocated on its own because the texture's callback and the glyphs hold addresses
  // that must survive growth of the vector.
  Page& page = *pages.emplace_back(std::make_unique<Page>());
  page.texture = std::make_unique<Texture>(
      pageSize, pageSize, [&page] { return page.bitmap; }, TextureSampling{.lastMipLevel = 0});
  return page;
}

}  // namespace rivetta
