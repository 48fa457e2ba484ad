/*
 * Puts the templates of all layout functions into one game, and makes the finger trail and the fur
 * materials, which are not pooled. One PoolRegistry is passed through every layout function, so
 * their pools share the same two parent nodes.
 */
#include "match3/view/templates/PiecePools.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Trail.h"
#include "match3/game/Match3Game.h"
#include "match3/game/input/PlayerInputFollower.h"
#include "match3/view/templates/PieceKit.h"

namespace rivetta::NXMatch3 {

void AddPiecePools(Match3Game& game) {
  // A container that is already set is kept, such as the one DressLevel places under the shaker.
  if (!game.boardContainer) game.boardContainer = game.gameObject().AddChild("board");
  PoolRegistry pools(game);
  AddChipPools(pools);
  AddPowerupPools(pools);
  AddObstaclePools(pools);
  AddElementPools(pools);
  AddFixturePools(pools);
  AddEffectPools(pools);
}

PlayerInputFollower& AddFingerTrail(GameObject& boardContainer) {
  GameObject& finger = boardContainer.AddChild("finger", [](GameObject& root) {
    auto& follower = root.AddComponent<PlayerInputFollower>();
    follower.particles = {AddEffect(root, "finger", sorting::effect).GetComponent<ParticleSystem>()};
    auto& trail = root.AddChild("trail").AddComponent<Trail>();
    trail.lifetime = 0.18f;
    trail.width = 0.3f;
    trail.headColor = colors::white.WithAlpha(0.7f);
    trail.SetSorting(sorting::effect);
    follower.trails = {trail};
    // Starts switched off, after its particles and trail are attached, so nothing follows the
    // finger until it is activated.
    follower.SetActive(false);
  });
  return *finger.GetComponent<PlayerInputFollower>();
}

std::map<std::string, MaterialPtr> MonsterFurMaterials() {
  std::map<std::string, MaterialPtr> materials;
  for (const ChipLook& look : chipLooks) {
    MaterialPtr& fur = materials[std::string(look.name)] = Material::Unlit();
    fur->SetColor(look.color);
  }
  return materials;
}

}  // namespace rivetta::NXMatch3
