/*
 * Evaluates expressions given as text and checks whether the result counts as true, or that
 * ExpressionError is thrown. One helper parses and evaluates, and the tests turn its value into a
 * bool. That conversion can throw as well, so it stands inside the checks.
 */
#include <gtest/gtest.h>

#include "engine/expression/Expression.h"

namespace rivetta {
namespace {

Expression::Value Evaluated(std::string_view text) {
  Expression expression(text);
  // Arguments arrive as functions and are evaluated when called. This one calls the first alone,
  // so "first(1, 1 / 0)" does not divide by zero.
  expression.RegisterFunction("first", [](const Expression::Arguments& arguments) { return arguments[0](); });
  return expression.Evaluate();
}

TEST(Expression, FollowsThePrecedenceOfCAndEvaluatesNoMoreThanItMust) {
  // Addition binds tighter than a shift, so 1 << 2 + 1 is 1 << 3, and 6 & 3 | 8 ^ 1 is 2 | 9 = 11.
  // The last two rows have no defined result in C++ for signed numbers, but here they wrap round
  // and give 0.
  for (const char* truth : {"1 + 2 * 3 == 7",
                            "(1 + 2) * 3 == 9",
                            "7 - 2 - 1 == 4",
                            "7 / 2 == 3",
                            "7 / 2.0 == 3.5",
                            "-7 % 4 == -3",
                            "1 << 2 + 1 == 8",
                            "(6 & 3 | 8 ^ 1) == 11",
                            "~0 == -1",
                            "1 < 2 == 2 >= 2",
                            "true || false && false",
                            "not false and !0",
                            "false or 'a' + \"b\" == 'ab'",
                            "'a' < 'b'",
                            "null ?? 1",
                            "null != false",
                            "(0 ? 1 : 0 ? 2 : 3) == 3",
                            "true ^ false",
                            "'TRUE'",
                            "0.5",
                            "first(1, 1 / 0)",
                            "true || 1 / 0",
                            "!(false && 1 / 0)",
                            "9223372036854775807 + 1 < 0",
                            "(-9223372036854775807 - 1) % -1 == 0"}) {
    EXPECT_TRUE(Expression::ToBool(Evaluated(truth))) << truth;
  }
  for (const char* falsehood : {"0", "null", "'False'", "false ?? true"}) {
    EXPECT_FALSE(Expression::ToBool(Evaluated(falsehood))) << falsehood;
  }
}

TEST(Expression, ReportsWhateverHasNoAnswer) {
  // The long chain and the deep nesting must end in an error that can be caught, not exhaust the
  // stack.
  std::string chain = "1";
  for (int i = 0; i < 50'000; ++i) chain += "+1";
  std::string deepNegation(100'000, '!');
  deepNegation += "1";
  for (const std::string& text : std::vector<std::string>{
           "",           "1 +",     "(1",        "1 2",      "'open",   "1.2.3", "99999999999999999999",
           "sofa",       "first()", "second(1)", "nothing",  "1 / 0",   "1 % 0", "1 << 64",
           "1 >> -1",    "1.5 & 1", "'a' - 1",   "null < 1", "'maybe'", "1 ? 2", std::string(100'000, '('),
           deepNegation, chain}) {
    EXPECT_THROW(Expression::ToBool(Evaluated(text)), ExpressionError) << text.substr(0, 30);
  }
}

}  // namespace
}  // namespace rivetta
