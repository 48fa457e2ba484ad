/*
 * Steps coroutines by hand, with a trace recording what ran in which frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace rivetta {
namespace {

// The letters are taken by value, since the coroutine outlives the call.
Routine Spell(std::string* trace, std::string letters) {
  for (const char letter : letters) {
    *trace += letter;
    co_await nextFrame;
  }
}

Routine SpellInBrackets(std::string* trace, std::string letters) {
  *trace += '(';
  Routine inner = Spell(trace, letters);
  co_await inner;
  *trace += ')';
}

// Assigning to the slot replaces the routine that is running, so its frame must last until `owned`
// has been read.
Routine ReplaceSelf(Routine* slot, std::string* trace, std::unique_ptr<std::string> owned) {
  *slot = Spell(trace, "n");
  *trace += *owned;
  co_return;
}

TEST(Routine, AwaitsAnotherWithoutLosingAFrame) {
  for (const auto& [letters, expected] : {std::pair{"ab", "(a|b|)"}, {"", "()"}}) {
    std::string trace;
    Routine routine = SpellInBrackets(&trace, letters);
    EXPECT_EQ(trace, "");
    while (routine.Step()) trace += '|';
    // The inner routine's end and the closing bracket share one Step.
    EXPECT_EQ(trace, expected);
    EXPECT_FALSE(routine.Step());
  }
}

TEST(Routine, SurvivesReplacingItselfAndKeepsItsReplacement) {
  std::string trace;
  Routine slot;
  slot = ReplaceSelf(&slot, &trace, std::make_unique<std::string>("alive,"));
  // Finished, yet the slot must keep its replacement.
  EXPECT_FALSE(slot.StepOrClear());
  EXPECT_TRUE(slot.StepOrClear());
  EXPECT_EQ(trace, "alive,n");
  EXPECT_FALSE(slot.StepOrClear());
  EXPECT_FALSE(slot);
}

}  // namespace
}  // namespace rivetta
