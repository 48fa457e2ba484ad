// Sprinkles sparkles over the layers of a room object. They remove themselves.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/RenderGroup.h"

namespace rivetta {

class VisualObjectBehaviour;
class VisualSprite;

class VisualObjectParticles {
 public:
  enum class PositionType { ChangeSuccess, BuySuccess };

  struct PieceCreatorPool {
    PositionType type = PositionType::ChangeSuccess;
    Handle<GameObject> templateObject;  // with a `Match3ParticleSystem`
  };

  int sortingLayer = 0;
  std::vector<PieceCreatorPool> pieceCreatorPools;

  const PieceCreatorPool* GetPool(PositionType type) const;
  // Null when there is no template for that.
  GameObject* CreateParticles(PositionType positionType, GameObject& parent) const;
  void CreateParticles(PositionType positionType, GameObject& parent,
                       const VisualObjectBehaviour& object) const;

 private:
  void EmitFrom(const VisualSprite& layer, GameObject& effectObject) const;
};

}  // namespace rivetta
