// Fills a game's fresh board from its level: cells, contents, links, belts and goals.
//
// Every cell takes exactly one random draw, in row order and whether it needs one or not, so a seed
// gives the same board with and without views. Whatever names a cell that does not exist is skipped.
#pragma once

namespace rivetta::NXMatch3 {

class Match3Game;

void BuildBoard(Match3Game& game);

}  // namespace rivetta::NXMatch3
