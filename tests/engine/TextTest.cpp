/*
 * Checks text from its distance field through its layout to the pixels drawn. The layout tests
 * take their box widths from text measured with the same font, so few of them depend on the size
 * of a glyph. They judge a layout by its line count, font size, symbols and caret positions, where
 * a lower line has a smaller y. The last test draws one enlarged letter and counts the colours
 * along a single row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/text/DistanceField.h"
#include "engine/text/TextRenderer.h"
#include "support/Stage.h"

namespace rivetta {
namespace {

// Relies on an empty box not wrapping the text: the width measured for "paint the" has to hold
// both words on one line.
float WidthOf(std::string_view text, const TextStyle& style = {}) {
  return TextLayout(text, style, {}).size().x;
}

// A ring, so that a pixel's nearest edge may be either circle, and the field must find the nearer.
TEST(DistanceField, EachPixelTellsHowFarTheNearestEdgeIs) {
  constexpr int oversampling = 3, spread = 12, side = 40 * oversampling;
  constexpr float inner = 12, outer = 44, limit = spread * oversampling;
  // Positive inside the ring and negative in the hole and outside. The smaller of the two
  // distances belongs to the nearer circle.
  const auto signedDistance = [&](float x, float y) {
    const float d = std::hypot(x - side / 2.0f, y - side / 2.0f);
    return std::min(d - inner, outer - d);
  };
  Coverage ring{side, side, std::vector<uint8_t>(side * side)};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      ring.values[y * side + x] =
          static_cast<uint8_t>(std::clamp(signedDistance(x, y) * 255 + 127.5f, 0.0f, 255.0f));
    }
  }
  const Bitmap field = DistanceField(ring, oversampling, spread);
  ASSERT_EQ(field.width, 40);
  for (int row = 0; row < field.height; ++row) {
    for (int column = 0; column < field.width; ++column) {
      // A field pixel stands for 3 by 3 samples, and adding 1 picks the middle one.
      const float distance = signedDistance(column * oversampling + 1, row * oversampling + 1);
      // The edge maps to 127.5, and 36 samples inwards or outwards to 255 or 0. The tolerance of 2
      // levels is thus a little over half a sample.
      const float expected = 255 * (0.5f + 0.5f * std::clamp(distance, -limit, limit) / limit);
      EXPECT_NEAR(field.At(column, row).a, expected, 2) << column << ", " << row;
    }
  }
}

TEST(TextLayout, WrapsAtSpacesHyphensAndSlashesAndSplitsOnlyAWordThatFitsNoLine) {
  const Rect box{0, 0, WidthOf("paint the"), 0};
  // Trailing spaces do not open a second line, an empty text still has one line, and a word wider
  // than the box is split and not reported as overflowing.
  for (const auto& [text, lines] : {std::pair{"paint the", 1},
                                    {"paint the   ", 1},
                                    {"paint the door", 2},
                                    {"a\n\nb", 3},
                                    {"a<br>b", 2},
                                    {"paintthedoors", 2},
                                    {"", 1}}) {
    const TextLayout layout(text, {}, box);
    EXPECT_EQ(layout.lineCount(), lines) << text;
    EXPECT_FALSE(layout.overflows()) << text;
  }
  EXPECT_TRUE(TextLayout("paint the door", {.wraps = false}, box).overflows());
  // None is a split word, which would shrink the text. A path ends a line after a slash, not a hyphen.
  ASSERT_LT(WidthOf("/pan/a-"), box.width);
  for (const auto& [text, secondLine] :
       {std::pair{"paint-the-door", "the-door"}, {"/paint/door", "door"}, {"/pan/a-door", "a-door"}}) {
    const TextLayout layout(text, {.shrinksToFit = true}, box);
    EXPECT_EQ(layout.lineCount(), 2) << text;
    EXPECT_EQ(layout.fontSize(), TextStyle{}.size) << text;
    // The caret before the second line's first character must be lower, and the one before it, at
    // the hyphen or slash, still on the first line. In "paint-the-door" these are 6 and 5.
    const size_t start = std::string_view(text).find(secondLine);
    EXPECT_LT(layout.CaretPosition(start).y, layout.CaretPosition(0).y) << text;
    EXPECT_EQ(layout.CaretPosition(start - 1).y, layout.CaretPosition(0).y) << text;
  }
}

TEST(TextLayout, AlignsInItsBox) {
  const Rect box{100, 0, 400, 100};
  EXPECT_FLOAT_EQ(TextLayout("Go", {.align = TextAlign::Left}, box).CaretPosition(0).x, 100);
  EXPECT_FLOAT_EQ(TextLayout("Go", {.align = TextAlign::Right}, box).CaretPosition(2).x, 500);
  EXPECT_FLOAT_EQ(TextLayout("Go", {}, box).CaretPosition(0).x, 300 - WidthOf("Go") / 2);
  const auto baseline = [&](VerticalAlign align) {
    return TextLayout("Go", {.verticalAlign = align}, box).CaretPosition(0).y;
  };
  // The baselines differ by the box's height less one line, which is as high as the font size.
  EXPECT_FLOAT_EQ(baseline(VerticalAlign::Top) - baseline(VerticalAlign::Bottom), 100 - TextStyle{}.size);
}

TEST(TextLayout, ShrinksRatherThanSplittingAWordButNotBelowItsMinimum) {
  const Rect box{0, 0, WidthOf("Congratulations") / 2, 200};
  const TextLayout shrunk("Congratulations", {.shrinksToFit = true}, box);
  EXPECT_EQ(shrunk.lineCount(), 1);
  // Half the width calls for about half the size. The tolerance accepts both 15 and 16.
  EXPECT_NEAR(shrunk.fontSize(), 15.5f, 0.51f);
  EXPECT_EQ(TextLayout("Congratulations", {.shrinksToFit = true, .minSize = 20}, box).fontSize(), 20);
  EXPECT_EQ(TextLayout("Go", {.shrinksToFit = true}, box).fontSize(), TextStyle{}.size);
}

TEST(TextLayout, ObeysKnownTagsAndShowsTheRest) {
  const TextLayout layout("<color=#ff0000>é</color><sprite name=\"ui/icons/coin\"><size=200%>x</size><y>", {},
                          {});
  const std::vector<TextSymbol>& symbols = layout.symbols();
  // The accented letter, the sprite and the x make three, and the unknown tag is shown as three
  // more characters.
  ASSERT_EQ(symbols.size(), 6u);
  EXPECT_EQ(symbols[0].character, U'é');
  EXPECT_EQ(symbols[0].color, Color::Hex(0xFF0000));
  EXPECT_EQ(symbols[1].sprite, Sprite::Find("ui/icons/coin"));
  EXPECT_EQ(symbols[2].scale, 2);
  EXPECT_EQ(symbols[3].character, U'<');
  EXPECT_FALSE(symbols[3].color);

  EXPECT_EQ(TextLayout("<b>", {.isRich = false}, {}).symbols().size(), 3u);
  // A character cut short counts as one symbol, the exclamation mark after it survives, and the
  // stray byte is the third.
  EXPECT_EQ(TextLayout("\xE2\x82!\xFF", {}, {}).symbols().size(), 3u);
}

TEST(TextRenderer, DrawsFaceOverOutlineWithAnEdgeThatStaysSharpWhenEnlarged) {
  Stage stage;
  const TextStyle style{.size = 1, .outlineWidth = 0.1f, .outlineColor = {1, 0, 0}};
  stage.root.AddChild("text", [&](GameObject& object) {
    // The letter is laid out at size 1 and enlarged 300 times, so an outline of 0.1 becomes 30
    // pixels on either side.
    object.SetLocalScale({300, 300, 1});
    object.AddComponent<TextRenderer>(style, "I");
  });

  const Bitmap& picture = stage.Shoot();
  const auto row = std::span(picture.pixels).subspan(picture.width * picture.height / 2, picture.width);
  const auto count = [&](Pixel color) { return std::ranges::count(row, color); };
  EXPECT_TRUE(LooksLike(stage.At(0, 0), pixels::white));
  EXPECT_NEAR(count(pixels::red), 2 * 30, 4);
  // What is none of the three pure colours is blending at an edge, and two pixels are allowed for
  // each of the four.
  EXPECT_LE(picture.width - count(pixels::black) - count(pixels::red) - count(pixels::white), 2 * 4)
      << "four edges";
  EXPECT_EQ(stage.engine.PrepareFrame().drawCalls, 1);
}

}  // namespace
}  // namespace rivetta
