// Chance for the visual side of the board. It has a generator of its own, seeded from the clock,
// so drawing from it never shifts the seeded sequence that the rules depend on.
#pragma once

namespace rivetta::NXMatch3 {

class AnimRandom {
 public:
  static float Range(float min, float max);
  // min .. max - 1 when min < max, so the result is safe as a list index.
  static int Range(int min, int max);
  // The integer that a draw of `fraction` (0..1, both included) stands for.
  static int IntegerAt(int min, int max, float fraction);
};

}  // namespace rivetta::NXMatch3
