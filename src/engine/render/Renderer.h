// The base of every component that draws. `Draw` is called for each camera that sees its object's layer,
// while it is enabled and active, and only in frames that are drawn: it must change nothing that the game can
// see.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderGroup.h"
#include "engine/scene/Component.h"

namespace rivetta {

class DrawList;

class Renderer : public Component {
 public:
  // The list arrives set up with the object's transform, the first material and the inherited state.
  virtual void Draw(DrawList& list) = 0;

  // Its own sorting, once set; until then that of the nearest `SortingGroup`.
  Sorting sorting() const;
  int sortingLayer() const { return sorting().layer; }
  int sortingOrder() const { return sorting().order; }
  const std::optional<Sorting>& ownSorting() const { return ownSorting_; }
  void SetSorting(Sorting sorting) { ownSorting_ = sorting; }
  void SetSortingLayer(int layer) { SetSorting({layer, sortingOrder()}); }
  void SetSortingOrder(int order) { SetSorting({sortingLayer(), order}); }
  void InheritSorting() { ownSorting_.reset(); }

  // The materials as assigned, one for each sub-mesh; others may be using them. Null is the default material.
  MaterialPtr sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
  void SetSharedMaterial(MaterialPtr material, int slot = 0);
  void SetSharedMaterials(std::vector<MaterialPtr> materials);

  // The renderer's own materials, never null: an assigned material is replaced by a copy on first use, so
  // that changing it changes nothing else.
  Material& material(int slot = 0);
  const std::vector<MaterialPtr>& materials();

 private:
  void EnsureSlot(int slot);

  std::optional<Sorting> ownSorting_;
  std::vector<MaterialPtr> materials_;
  std::vector<bool> isOwn;
};

}  // namespace rivetta
