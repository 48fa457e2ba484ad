// The looks of a level: a template for every piece, and the registry of particle effects.
#pragma once

namespace rivetta {
class GameObject;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class Match3Game;
class PlayerInputFollower;

// Fills the game's piece pools and its particle registry, under its board container (which is made if
// there is none). Call it once, before the game's Init.
void AddPiecePools(Match3Game& game);

// The sparkles that follow the finger, for PlayerInput.
PlayerInputFollower& AddFingerTrail(GameObject& boardContainer);

}  // namespace rivetta::NXMatch3
