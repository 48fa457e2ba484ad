// The general view of a piece. Many animations move, scale, tint and re-sort one piece at once; each
// has a channel of its own here, so none needs to know of the others. The scale channels multiply and
// the offset channels add up. Any part that the template leaves out is skipped.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "match3/model/settings/SpriteSortingSettings.h"
#include "match3/view/SlotComponentBehavoiour.h"

namespace rivetta {
class Renderer;
class SpriteRenderer;
class TextRenderer;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class SquareClothRenderer;

class TransformBehaviour final : public SlotComponentBehavoiour {
 public:
  struct SortingLayerSettings {
    Handle<Renderer> spriteRenderer{};  // or a text
    Handle<SquareClothRenderer> squareClothRenderer{};
    SpriteSortingSettings sortingSettings{};
  };

  // From the template.
  Handle<GameObject> shadowTransform;
  Handle<GameObject> partOfGoalContainer;
  bool destroyWhenRemovedFromGame = false;
  Handle<GameObject> offsetTransform;
  Handle<GameObject> scalerTransform;
  Handle<GameObject> childrenContainer;
  std::vector<Handle<SpriteRenderer>> spriteRenderers;
  std::vector<Handle<SquareClothRenderer>> clothRenderers;
  std::vector<Handle<TextRenderer>> textRenderers;

  // The view's own object, in board space. The channels work on top of it.
  Vec3 localPosition() const { return gameObject().localPosition(); }
  void SetLocalPosition(Vec3 position) { gameObject().SetLocalPosition(position); }
  void SetLocalRotationOffset(Quat rotation) { gameObject().SetLocalRotation(rotation); }
  Vec3 WorldToLocalPosition(Vec3 worldPosition) const;

  // The scale channels: of actions, of the hint and the idle jump, of the cell, and of the wobble.
  Vec3 localScale() const { return localScale_; }
  Vec3 showMatchActionLocalScale() const { return showMatchActionLocalScale_; }
  Vec3 slotLocalScale() const { return slotLocalScale_; }
  Vec3 wobbleLocalScale() const { return wobbleLocalScale_; }
  void SetLocalScale(Vec3 scale);
  void SetShowMatchActionLocalScale(Vec3 scale);
  void SetSlotLocalScale(Vec3 scale);
  void SetWobbleLocalScale(Vec3 scale);
  Vec3 totalLocalScale() const;
  void ApplyScale();

  // The offset channels: of the cell, of jumps and shakes, and of the hint.
  Vec3 slotOffsetPosition() const { return slotOffsetPosition_; }
  Vec3 localOffsetPosition() const { return localOffsetPosition_; }
  Vec3 localPotentialMatchOffsetPosition() const { return localPotentialMatchOffsetPosition_; }
  void SetSlotOffsetPosition(Vec3 offset);
  void SetLocalOffsetPosition(Vec3 offset);
  void SetLocalPotentialMatchOffsetPosition(Vec3 offset);
  void ApplyPosition();

  // None of these reaches child views, and brightness (1 is normal) leaves texts alone.
  void SetBrightness(float brightness);
  void SetAlpha(float alpha);
  void SetColor(Color color);
  void SetText(const std::string& text);

  // Child views follow, one order higher each. They are not saved or restored.
  void SetSortingLayer(const SpriteSortingSettings& sorting);
  void SetSortingLayer(int sortingLayerId, int orderInLayer);
  const std::vector<SortingLayerSettings>& SaveSortingLayerSettings();
  void ResetSortingLayerSettings();

  void AddChild(TransformBehaviour* child);
  void SetPartOfGoalActive(bool active);
  void SetShadowActive(bool active);

  void RemoveFromGame() override;
  void ForceRemoveFromGame();

 private:
  std::vector<SortingLayerSettings> sortingSettings;
  std::vector<Handle<TransformBehaviour>> children;

  Vec3 showMatchActionLocalScale_{1};
  Vec3 slotLocalScale_{1};
  Vec3 wobbleLocalScale_{1};
  Vec3 localScale_{1};
  Vec3 slotOffsetPosition_{0};
  Vec3 localOffsetPosition_{0};
  Vec3 localPotentialMatchOffsetPosition_{0};
};

}  // namespace rivetta::NXMatch3
