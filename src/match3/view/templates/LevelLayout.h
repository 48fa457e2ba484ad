// The looks that every board of a stage starts with.
#pragma once

namespace rivetta::NXMatch3 {

class Match3Game;

// Gives a new game everything that shows it: frame, floor, layers, pieces, effects and input.
void DressLevel(Match3Game& game);

}  // namespace rivetta::NXMatch3
