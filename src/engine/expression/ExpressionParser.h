// Turns the text of an `Expression` into a tree that is shallow enough to walk recursively.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/expression/Expression.h"

namespace rivetta {

struct ExpressionNode {
  enum class Kind {
    Constant,
    Call,
    Conditional,
    Coalesce,
    Or,
    And,
    BitOr,
    BitXor,
    BitAnd,
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    ShiftLeft,
    ShiftRight,
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    Not,
    Negate,
    Complement,
  };

  Kind kind = Kind::Constant;
  Expression::Value value;  // of a constant; the name of a call
  std::vector<ExpressionNode> operands;
  int height = 1;
};

// Throws ExpressionError.
ExpressionNode ParseExpression(std::string_view text);

}  // namespace rivetta
