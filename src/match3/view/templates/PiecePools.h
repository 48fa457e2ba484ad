// The looks of a level: a template for every piece, and the registry of particle effects.
#pragma once

#include <map>
#include <string>

#include "engine/render/Material.h"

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

// One for each chip colour, under the name that the monster colour settings give it.
std::map<std::string, MaterialPtr> MonsterFurMaterials();

}  // namespace rivetta::NXMatch3
