/*
 * Evaluates an expression by walking the tree its constructor parsed. Evaluate recurses through
 * the nodes and decides itself which operands to run for conditions and logic. Other operators
 * with two operands go to Combine, which settles comparisons and flags and leaves the rest to
 * Calculate, where two whole numbers are worked as integers and mixed ones as doubles. Calls look
 * up a function by name and pass it unevaluated arguments. Operands of the wrong kind end in an
 * ExpressionError.
 */
#include "engine/expression/Expression.h"

#include <cmath>
#include <compare>

#include "engine/core/Text.h"
#include "engine/expression/ExpressionParser.h"

namespace rivetta {
namespace {

using Operation = ExpressionNode::Kind;
using Value = Expression::Value;

template <class T>
bool AreBoth(const Value& a, const Value& b) {
  return std::holds_alternative<T>(a) && std::holds_alternative<T>(b);
}

bool IsNumber(const Value& value) {
  return std::holds_alternative<std::int64_t>(value) || std::holds_alternative<double>(value);
}

// Nothing is converted: 2.0 is refused here, though Number takes both kinds.
std::int64_t WholeNumber(const Value& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
  throw ExpressionError("expected a whole number");
}

double Number(const Value& value) {
  if (!IsNumber(value)) throw ExpressionError("expected a number");
  const auto* decimal = std::get_if<double>(&value);
  return decimal ? *decimal : static_cast<double>(WholeNumber(value));
}

// Two whole numbers are compared as integers, since as doubles 2^53 and 2^53 + 1 would be equal.
// The order is partial because NaN has no place in it; flags and null throw in Number.
std::partial_ordering Order(const Value& a, const Value& b) {
  if (AreBoth<std::string>(a, b) || AreBoth<std::int64_t>(a, b)) return a <=> b;
  return Number(a) <=> Number(b);
}

// 1 equals 1.0 although the variant holds different types. Other mixed kinds, such as "1" and 1,
// are unequal and do not throw.
bool AreEqual(const Value& a, const Value& b) {
  return IsNumber(a) && IsNumber(b) ? Order(a, b) == 0 : a == b;
}

// Sums are worked unsigned, where an overflow is defined.
std::int64_t CalculateWhole(Operation operation, std::int64_t a, std::int64_t b) {
  const auto left = static_cast<std::uint64_t>(a);
  const auto right = static_cast<std::uint64_t>(b);
  switch (operation) {
    // The largest value plus 1 wraps round to the smallest.
    case Operation::Add: return static_cast<std::int64_t>(left + right);
    case Operation::Subtract: return static_cast<std::int64_t>(left - right);
    case Operation::Multiply: return static_cast<std::int64_t>(left * right);
    case Operation::BitOr: return a | b;
    case Operation::BitXor: return a ^ b;
    case Operation::BitAnd: return a & b;
    case Operation::ShiftLeft:
    case Operation::ShiftRight:
      // A negative count turns into a huge unsigned one, so this one test refuses both -1 and 64.
      if (right >= 64) throw ExpressionError("a shift must be by 0 to 63");
      return operation == Operation::ShiftLeft ? a << b : a >> b;
    default:
      // Divide and Remainder come here.
      if (b == 0) throw ExpressionError("division by zero");
      // The smallest value divided by -1 does not fit 64 bits, and the plain division or remainder
      // would be undefined. Negating unsigned wraps it back to itself.
      if (b == -1) return operation == Operation::Divide ? static_cast<std::int64_t>(0 - left) : 0;
      // Both round towards zero: -7 / 2 is -3 and -7 % 2 is -1.
      return operation == Operation::Divide ? a / b : a % b;
  }
}

Value Calculate(Operation operation, const Value& a, const Value& b) {
  // Whole operands give a whole result, so 7 / 2 is 3 while 7 / 2.0 is 3.5.
  if (AreBoth<std::int64_t>(a, b)) return CalculateWhole(operation, WholeNumber(a), WholeNumber(b));
  if (operation == Operation::Add && AreBoth<std::string>(a, b)) {
    return std::get<std::string>(a) + std::get<std::string>(b);
  }
  switch (operation) {
    case Operation::Add: return Number(a) + Number(b);
    case Operation::Subtract: return Number(a) - Number(b);
    case Operation::Multiply: return Number(a) * Number(b);
    case Operation::Divide: return Number(a) / Number(b);
    case Operation::Remainder: return std::fmod(Number(a), Number(b));
    // Bit operations and shifts get here unless both sides are whole numbers.
    default: throw ExpressionError("expected a whole number");
  }
}

Value Combine(Operation operation, const Value& a, const Value& b) {
  switch (operation) {
    case Operation::Equal: return AreEqual(a, b);
    case Operation::NotEqual: return !AreEqual(a, b);
    // With NaN on either side, all four of these orderings are false.
    case Operation::Less: return Order(a, b) < 0;
    case Operation::LessOrEqual: return Order(a, b) <= 0;
    case Operation::Greater: return Order(a, b) > 0;
    case Operation::GreaterOrEqual: return Order(a, b) >= 0;
    case Operation::BitOr:
    case Operation::BitXor:
    case Operation::BitAnd:
      // Two flags give a flag, not 0 or 1. A flag mixed with a number falls through, and Calculate
      // refuses it.
      if (AreBoth<bool>(a, b)) return CalculateWhole(operation, std::get<bool>(a), std::get<bool>(b)) != 0;
      [[fallthrough]];
    default: return Calculate(operation, a, b);
  }
}

}  // namespace

Expression::Expression(std::string_view text)
    : root(std::make_shared<ExpressionNode>(ParseExpression(text))) {}

// Null is false, a number is true unless it is zero, and a text must spell true or false in any
// case.
bool Expression::ToBool(const Value& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  if (const auto* text = std::get_if<std::string>(&value)) {
    const std::string word = ToLower(*text);
    if (word != "true" && word != "false") throw ExpressionError("'" + *text + "' is neither true nor false");
    return word == "true";
  }
  return IsNumber(value) && Number(value) != 0;
}

Expression::Value Expression::Evaluate(const ExpressionNode& node) const {
  // Constants and calls leave before operand 0 is evaluated: one has its value at hand, the other
  // hands its operands on unevaluated.
  if (node.kind == Operation::Constant) return node.value;
  if (node.kind == Operation::Call) return CallFunction(node);

  // Evaluates on request, so the branch not chosen, or the right side of a settled `Or`, `And` or
  // `Coalesce`, never runs and cannot throw.
  const auto operand = [&](size_t index) { return Evaluate(node.operands[index]); };
  const Value first = operand(0);
  switch (node.kind) {
    case Operation::Conditional: return operand(ToBool(first) ? 1 : 2);
    case Operation::Coalesce: return std::holds_alternative<std::monostate>(first) ? operand(1) : first;
    case Operation::Or: return ToBool(first) || ToBool(operand(1));
    case Operation::And: return ToBool(first) && ToBool(operand(1));
    case Operation::Not: return !ToBool(first);
    // Subtracting from a whole zero keeps whole numbers whole and refuses texts.
    case Operation::Negate: return Calculate(Operation::Subtract, std::int64_t{0}, first);
    case Operation::Complement: return ~WholeNumber(first);
    default: return Combine(node.kind, first, operand(1));
  }
}

Expression::Value Expression::CallFunction(const ExpressionNode& call) const {
  const auto& name = std::get<std::string>(call.value);
  const auto function = functions.find(name);
  // Names are looked up during evaluation, so an unknown function in a branch that is skipped
  // raises no error.
  if (function == functions.end()) throw ExpressionError("there is no function " + name);

  Arguments arguments;
  for (const ExpressionNode& operand : call.operands) {
    // Each argument refers to this expression and to a node of its tree, so a function must not
    // keep one beyond their lifetime.
    arguments.emplace_back([this, &operand] { return Evaluate(operand); });
  }
  return function->second(arguments);
}

}  // namespace rivetta
