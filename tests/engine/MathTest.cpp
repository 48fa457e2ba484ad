/*
 * Pins down the conventions of the maths helpers: the order and sense of rotations, rounding to
 * integers, curves beyond their ends, and the range of random integers. Most cases are edges where
 * a plain formula would divide by zero or overflow.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace rivetta {
namespace {

TEST(Rotation, IsLeftHandedAndSurvivesDegenerateInput) {
  // Euler turns about z before y: up goes to left, then left to forward. The other order would end
  // at left. The last four rows have no unique answer by formula: looking along the up axis,
  // looking nowhere, turning to the opposite direction, and turning about a zero axis.
  const std::pair<Vec3, Vec3> cases[] = {
      {AngleAxis(90, axis::up) * axis::forward, axis::right},
      {Euler(0, 90, 90) * axis::up, axis::forward},
      {EulerAngles(Euler(20, 250, 100)), {20, 250, 100}},
      {LookRotation(axis::left) * axis::up, axis::up},
      {LookRotation(axis::down) * axis::forward, axis::down},
      {LookRotation(Vec3(0)) * axis::forward, axis::forward},
      {FromToRotation(axis::right, axis::left) * axis::right, axis::left},
      {AngleAxis(45, Vec3(0)) * axis::right, axis::right},
  };
  for (int row = 0; const auto& [actual, expected] : cases) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << "row " << row;
    ++row;
  }
}

TEST(Rounding, TakesHalvesToEvenAndSaturates) {
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(FloorToInt(-0.1f), -1);
  // Converting 1e20 to int directly is undefined behaviour, so the value has to be clamped first.
  EXPECT_EQ(FloorToInt(1e20f), 2147483647);
}

TEST(Curve, IsLinearWhenUnsetHoldsItsEndsAndMayOvershoot) {
  EXPECT_EQ(Curve().Evaluate(0.3f), 0.3f);
  EXPECT_EQ(Curve::Spring().Evaluate(7), 1);
  EXPECT_GT(Curve::BackOut().Evaluate(0.6f), 1.05f);
  EXPECT_FLOAT_EQ(Curve::EaseIn().Evaluate(0.5f), 0.25f);
  // Halfway from 2 to 2 + 1 on a line that falls by 2 per unit: 4 - 0.5 * 2 = 3.
  EXPECT_FLOAT_EQ(Curve::Lines({{0, 0}, {2, 4}, {4, 0}}).Evaluate(2.5f), 3);
}

TEST(Random, RepeatsForASeedAndCoversItsRange) {
  RandomGenerator generator(-7), twin(-7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int value = generator.Range(-2, 3);
    // The twin must be asked exactly once per draw to stay in step. The upper bound is excluded,
    // so 3 does not appear, while an empty range gives its lower bound.
    ASSERT_EQ(value, twin.Range(-2, 3));
    seen.insert(value);
  }
  EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
  EXPECT_EQ(generator.Range(4, 4), 4);
}

}  // namespace
}  // namespace rivetta
