// A small expression language for conditions in data, with C's operators and precedence.
//
//   Expression condition("o('sofa') && !u('lamp')");
//   condition.RegisterFunction("o", ...);
//   Expression::ToBool(condition.Evaluate());
//
// From the loosest binding to the tightest: ?:, ??, || or, && and, |, ^, &, == !=, < <= > >=, << >>, + -,
// * / %, and the unary ! not - ~. Constants are true, false, null, numbers and quoted texts. Whole numbers
// wrap round. Whatever has no defined answer throws an ExpressionError.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rivetta {

struct ExpressionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ExpressionNode;

class Expression {
 public:
  using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
  // There is always at least one argument, and each is evaluated only if the function calls it.
  using Arguments = std::vector<std::function<Value()>>;
  using Function = std::function<Value(const Arguments&)>;

  explicit Expression(std::string_view text);

  void RegisterFunction(std::string name, Function function) {
    functions[std::move(name)] = std::move(function);
  }
  Value Evaluate() const { return Evaluate(*root); }

  // Null and 0 are false; a text must read "true" or "false", in any letter case.
  static bool ToBool(const Value& value);

 private:
  Value Evaluate(const ExpressionNode& node) const;
  Value CallFunction(const ExpressionNode& call) const;

  std::shared_ptr<const ExpressionNode> root;
  std::map<std::string, Function> functions;
};

}  // namespace rivetta
