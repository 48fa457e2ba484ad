/*
 * Draws a run of cells as one rectangle and fits the optional caps to it. Scrolling and colour act
 * on the surface's shared material, so the mesh needs no rebuilding for them.
 */
#include "match3/view/conveyor/ConveyorBeltSegment.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "match3/view/tiles/TiledSpriteRenderer.h"

namespace rivetta::NXMatch3 {

namespace {

Vec2 HalfSize(const SpriteRenderer& sprite) {
  return sprite.localRect().size() * Vec2(sprite.gameObject().localScale()) / 2.0f;
}

}  // namespace

void ConveyorBeltSegment::Init(int numSlots, Vec2 slotSize) {
  const auto length = static_cast<float>(numSlots);
  // The origin is the centre of the first cell, so 3 cells of height 1 reach from -0.5 to 2.5,
  // with the texture running from 0 to 3.
  const Vec2 low = -slotSize / 2.0f;
  const Vec2 high{slotSize.x / 2, (length - 0.5f) * slotSize.y};
  tiledSegment->ClearAndInit(1);
  tiledSegment->DrawRectangle(Rect::Between(low, high), {0, 0, 1, length});
  tiledSegment->CopyToMesh();

  if (start) {
    // Scaling comes first because it also changes the height used to place the cap.
    SetScaleToMatch(*start);
    start->gameObject().SetLocalPosition({0, low.y + HalfSize(*start).y, 0});
  }
  if (end) {
    SetScaleToMatch(*end);
    end->gameObject().SetLocalPosition({0, length * slotSize.y - HalfSize(*end).y, 0});
  }
}

// Scales both axes alike until half the width is 1: a half width of 0.5 doubles the cap. A sprite
// without width is left as it is, which avoids dividing by zero.
void ConveyorBeltSegment::SetScaleToMatch(SpriteRenderer& sprite) {
  const float halfWidth = HalfSize(sprite).x;
  if (halfWidth <= 0) return;
  GameObject& cap = sprite.gameObject();
  cap.SetLocalScale(cap.localScale() * Vec3{1 / halfWidth, 1 / halfWidth, 1});
}

void ConveyorBeltSegment::SetTile(float tile) {
  tiledSegment->sharedMaterial()->SetMainTextureOffset({0, -tile});
}

Color ConveyorBeltSegment::GetColor() const { return tiledSegment->sharedMaterial()->color(); }

void ConveyorBeltSegment::SetColor(Color color) { tiledSegment->sharedMaterial()->SetColor(color); }

}  // namespace rivetta::NXMatch3
