/*
 * Pins down the number formats, the easing equations and the curve functions by exact inputs and
 * results. The functions are called directly, with no game or world, so the tests share no state
 * and may run in any order. Where rounding is part of the behaviour the comparison is exact, and
 * elsewhere it has a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/math/EasingManager.h"
#include "app/math/MathEx.h"
#include "app/math/NXFormat.h"
#include "app/math/NXMath.h"
#include "app/math/Vector3Ex.h"

namespace rivetta {
namespace {

using namespace std::chrono_literals;
using EasingManager::GetEaseProgress;

TEST(NXFormat, GroupsPricesUpToTheMillions) {
  const std::pair<int64_t, const char*> cases[] = {{0, "0"},
                                                   {999, "999"},
                                                   {1005, "1 005"},
                                                   {1'000'000, "1 000 000"},
                                                   {1'000'005, "1 000 005"},
                                                   {1'034'067, "1 034 067"},
                                                   {1'234'567'890, "1234 567 890"},
                                                   {-5000, "-5000"}};
  for (const auto& [price, text] : cases) EXPECT_EQ(NXFormat::FormatPrice(price), text);
  // The flag pads the leading group with zeros to three digits.
  EXPECT_EQ(NXFormat::FormatPrice(5005, true), "005 005");
}

TEST(NXFormat, TruncatesPercentagesInSinglePrecision) {
  EXPECT_EQ(NXFormat::FormatPercent(0.257f), "25");
  // 0.7f is slightly below 0.7, but times 100 in float it rounds to 70. In double the product
  // would stay just under 70 and truncate to 69.
  EXPECT_EQ(NXFormat::FormatPercent(0.7f), "70");
}

TEST(NXFormat, ShowsOnlyTheLargeUnitsThatATimeSpanReaches) {
  // Fractions of a second are cut off, not rounded. Minutes and seconds are always there; hours
  // join from one hour on and days from 24.
  const std::pair<TimeSpan, const char*> cases[] = {{59'900ms, "00:59"},
                                                    {59min, "59:00"},
                                                    {1h, "01:00:00"},
                                                    {24h, "01:00:00:00"},
                                                    {26h + 3min + 14s, "01:02:03:14"}};
  for (const auto& [span, text] : cases) EXPECT_EQ(NXFormat::FormatTimeSpan(span), text);
}

TEST(NXFormat, EscapesTextsForJson) {
  EXPECT_EQ(NXFormat::JavaScriptStringEncode("", true), R"("")");
  EXPECT_EQ(NXFormat::JavaScriptStringEncode("a<b", true), R"("a\u003cb")");
  EXPECT_EQ(NXFormat::JavaScriptStringEncode("\"\\\b\t\n\v\f\r\x1f'>&é"),
            R"(\"\\\b\t\n\u000b\f\r\u001f\u0027\u003e&é)");
}

// The second argument wins a tie, which the sign of a zero shows, and any comparison with NaN.
TEST(MathEx, TheSecondArgumentWinsTiesAndComparisonsWithNaN) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(MathEx::Min(int64_t{3}, int64_t{-4}), -4);
  // Needs 64 bits: cut to 32 the first value would be 0, and 3 would win.
  EXPECT_EQ(MathEx::Max(int64_t{1} << 40, int64_t{3}), int64_t{1} << 40);
  EXPECT_EQ(MathEx::Max(1.5, 2.5), 2.5);
  EXPECT_TRUE(std::signbit(MathEx::Max(0.0f, -0.0f)));
  EXPECT_FALSE(std::signbit(MathEx::Max(-0.0, 0.0)));
  EXPECT_EQ(MathEx::Max(nan, 2.0f), 2.0f);
  EXPECT_TRUE(std::isnan(MathEx::Max(2.0f, nan)));
  EXPECT_TRUE(std::isnan(MathEx::Max(2.0, static_cast<double>(nan))));
}

TEST(Easing, EveryEquationRunsFromZeroToOneWithoutAJump) {
  for (const auto& [name, equation] : enumValues<EasingEquation>) {
    EXPECT_NEAR(GetEaseProgress(equation, 0), 0, 1e-6) << name;
    EXPECT_NEAR(GetEaseProgress(equation, 1), 1, 1e-6) << name;
    // Looks for a gap at the midpoint, where the two-part equations change from one half to the
    // other.
    EXPECT_NEAR(GetEaseProgress(equation, 0.49999f), GetEaseProgress(equation, 0.50001f), 0.01) << name;
  }
  // A value outside the enum falls back to linear progress.
  EXPECT_EQ(GetEaseProgress(static_cast<EasingEquation>(99), 0.3f), 0.3f);
}

TEST(Easing, MatchesThePublishedEquations) {
  using enum EasingEquation;
  // For instance QuadEaseOut is 1 - 0.7 * 0.7 = 0.51, and ExpoEaseIn is 2 to the power of -7. The
  // Back equations dip below zero before they rise.
  const std::pair<EasingEquation, float> atThreeTenths[] = {
      {QuadEaseOut, 0.51f},          {QuadEaseOutIn, 0.42f},     {ExpoEaseIn, 0.0078125f},
      {CubicEaseInOut, 0.108f},      {QuartEaseIn, 0.0081f},     {QuintEaseOut, 0.83193f},
      {CircEaseOut, 0.714143f},      {SineEaseInOut, 0.206107f}, {ElasticEaseOut, 0.875f},
      {ElasticEaseInOut, 0.023939f}, {BounceEaseOut, 0.680625f}, {BounceEaseIn, 0.069375f},
      {BackEaseIn, -0.0802f},        {BackEaseInOut, -0.078833f}};
  for (const auto& [equation, value] : atThreeTenths) {
    EXPECT_NEAR(GetEaseProgress(equation, 0.3f), value, 1e-5) << EnumName(equation);
  }
}

TEST(Curves, TakeTheirArgumentAsTheClampedParameter) {
  // The argument is the Bezier parameter itself, not an x to solve for: at 0.5 the last inner
  // point weighs 0.375 and the end point 0.125.
  EXPECT_FLOAT_EQ(NXMath::Ease::EaseInSine.Eval(0.5f), 0.375f * 0.715f + 0.125f);
  EXPECT_EQ(NXMath::CubicBezier({0, 0}, {1, 5}, {2, 5}, {3, 1}, 1.5f), Vec2(3, 1));

  const auto along = [](float t) {
    return Vector3Ex::CatmullRomLerp({0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}, t);
  };
  EXPECT_EQ(along(-1), Vec3(1, 1, 0));
  // The curve runs between the two middle points. Halfway, the inner points weigh 9/16 each and
  // the outer ones -1/16, so y is 18/16 = 1.125.
  EXPECT_EQ(along(0.5f), Vec3(1.5f, 1.125f, 0));
  EXPECT_EQ(along(2), Vec3(2, 1, 0));
}

}  // namespace
}  // namespace rivetta
