/*
 * Parses by recursive descent straight from the characters: `rest` is the unread part, and each
 * step takes what it understands off the front. ParseConditional is the outermost level,
 * ParseBinary weighs operators by precedence, and ParseUnary reads an operand, going back to
 * ParseConditional for brackets and arguments. Operands join their parents through Adopt, which
 * limits the height of the tree, and mistakes leave by Fail.
 */
#include "engine/expression/ExpressionParser.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace rivetta {
namespace {

using Kind = ExpressionNode::Kind;

// Limits both the parser's own recursion and the height of the finished tree. Neither covers the
// other: brackets deepen the recursion without adding a node, and a long chain does the reverse.
constexpr int maxNesting = 100;

struct Operator {
  std::string_view spelling;
  Kind kind;
  int precedence = 0;
};

// A spelling comes before those that it starts with.
constexpr Operator binaryOperators[] = {{"??", Kind::Coalesce, 1},    {"||", Kind::Or, 2},
                                        {"or", Kind::Or, 2},          {"&&", Kind::And, 3},
                                        {"and", Kind::And, 3},        {"|", Kind::BitOr, 4},
                                        {"^", Kind::BitXor, 5},       {"&", Kind::BitAnd, 6},
                                        {"==", Kind::Equal, 7},       {"!=", Kind::NotEqual, 7},
                                        {"<<", Kind::ShiftLeft, 9},   {">>", Kind::ShiftRight, 9},
                                        {"<=", Kind::LessOrEqual, 8}, {">=", Kind::GreaterOrEqual, 8},
                                        {"<", Kind::Less, 8},         {">", Kind::Greater, 8},
                                        {"+", Kind::Add, 10},         {"-", Kind::Subtract, 10},
                                        {"*", Kind::Multiply, 11},    {"/", Kind::Divide, 11},
                                        {"%", Kind::Remainder, 11}};
constexpr Operator unaryOperators[] = {
    {"!", Kind::Not}, {"not", Kind::Not}, {"-", Kind::Negate}, {"~", Kind::Complement}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

class Parser {
 public:
  explicit Parser(std::string_view text) : rest(text) {}

  ExpressionNode ParseWhole() {
    ExpressionNode node = ParseConditional(0);
    SkipSpace();
    if (!rest.empty()) Fail("expected an operator");
    return node;
  }

 private:
  ExpressionNode ParseConditional(int depth) {
    ExpressionNode condition = ParseBinary(1, depth);
    if (!Take("?")) return condition;
    ExpressionNode whenTrue = ParseConditional(depth + 1);
    Expect(":");
    return Join(Kind::Conditional, std::move(condition), std::move(whenTrue), ParseConditional(depth + 1));
  }

  // Folds operators of precedence `loosest` or higher into `left`. The right side must bind
  // tighter by one, which groups equals from the left: in 8 - 3 - 2 the first minus asks for 11 or
  // more, gets just 3, and the loop makes (8 - 3) - 2.
  ExpressionNode ParseBinary(int loosest, int depth) {
    ExpressionNode left = ParseUnary(depth);
    while (true) {
      const Operator* next =
          std::ranges::find_if(binaryOperators, [this](const Operator& each) { return Sees(each.spelling); });
      if (next == std::end(binaryOperators) || next->precedence < loosest) return left;
      Expect(next->spelling);
      left = Join(next->kind, std::move(left), ParseBinary(next->precedence + 1, depth + 1));
    }
  }

  ExpressionNode ParseUnary(int depth) {
    if (depth > maxNesting) Fail("nested too deeply");
    for (const Operator& unary : unaryOperators) {
      // The operand is a unary again, not a binary, so not 1 == 2 means (not 1) == 2.
      if (Take(unary.spelling)) return Join(unary.kind, ParseUnary(depth + 1));
    }
    if (Take("(")) {
      ExpressionNode inner = ParseConditional(depth + 1);
      Expect(")");
      return inner;
    }
    if (Take("true")) return Constant(true);
    if (Take("false")) return Constant(false);
    if (Take("null")) return {};
    if (Sees("'") || Sees("\"")) return ParseText();
    if (rest.empty() || !IsWordCharacter(rest.front())) Fail("expected a value");
    return IsDigit(rest.front()) ? ParseNumber() : ParseCall(depth);
  }

  // The text runs to the next quote of the same kind, so the other kind may stand inside; there is
  // no escape character. In 'sofa' the closing quote is at 5, which leaves 4 characters.
  ExpressionNode ParseText() {
    const size_t end = rest.find(rest.front(), 1);
    if (end == rest.npos) Fail("the quote is never closed");
    const std::string_view text = rest.substr(1, end - 1);
    rest.remove_prefix(end + 1);
    return Constant(std::string(text));
  }

  // A dot makes a double, none a 64-bit integer. The whole run must be used up: 1.2.3 throws
  // because reading stops at the second dot, and an integer too large for 64 bits throws too.
  ExpressionNode ParseNumber() {
    const std::string_view digits = TakeWhile([](char c) { return IsDigit(c) || c == '.'; });
    const auto read = [&](auto number) {
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
      if (error != std::errc{} || end != digits.data() + digits.size()) Fail("not a usable number");
      return Constant(number);
    };
    return digits.find('.') == digits.npos ? read(std::int64_t{}) : read(double{});
  }

  // The node starts as a constant that holds the name. The loop reads an argument before it looks
  // for a comma, so f() throws for want of a value.
  ExpressionNode ParseCall(int depth) {
    ExpressionNode call = Constant(std::string(TakeWhile(IsWordCharacter)));
    call.kind = Kind::Call;
    Expect("(");
    do {
      Adopt(call, ParseConditional(depth + 1));
    } while (Take(","));
    Expect(")");
    return call;
  }

  static ExpressionNode Constant(Expression::Value value) {
    ExpressionNode node;
    node.value = std::move(value);
    return node;
  }

  ExpressionNode Join(Kind kind, auto... operands) const {
    ExpressionNode node;
    node.kind = kind;
    (Adopt(node, std::move(operands)), ...);
    return node;
  }

  // A long chain such as 1 + 1 + 1... is parsed in a loop, yet makes a tall tree.
  void Adopt(ExpressionNode& parent, ExpressionNode operand) const {
    // A leaf is 1 high and 1 + 1 + 1 is 3 high, so a chain of 101 ones throws.
    parent.height = std::max(parent.height, operand.height + 1);
    if (parent.height > maxNesting) Fail("nested too deeply");
    parent.operands.push_back(std::move(operand));
  }

  std::string_view TakeWhile(bool (*belongs)(char)) {
    const std::string_view taken = rest.substr(0, std::ranges::find_if_not(rest, belongs) - rest.begin());
    rest.remove_prefix(taken.size());
    return taken;
  }

  void SkipSpace() {
    TakeWhile([](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
  }

  // Skips space even when the answer is no, so callers may look at rest.front() next. A word must
  // end where the token ends: "or" is not seen in "order", while "-" is seen in "-x".
  bool Sees(std::string_view token) {
    SkipSpace();
    if (!rest.starts_with(token)) return false;
    const bool runsOn = rest.size() > token.size() && IsWordCharacter(rest[token.size()]);
    return !(runsOn && IsWordCharacter(token.back()));
  }

  bool Take(std::string_view token) {
    if (!Sees(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Take(token)) Fail(fmt::format("expected \"{}\"", token));
  }

  [[noreturn]] void Fail(std::string_view reason) const {
    throw ExpressionError(rest.empty() ? fmt::format("{} at the end", reason)
                                       : fmt::format("{} at \"{}\"", reason, rest.substr(0, 20)));
  }

  std::string_view rest;
};

}  // namespace

ExpressionNode ParseExpression(std::string_view text) { return Parser(text).ParseWhole(); }

}  // namespace rivetta
