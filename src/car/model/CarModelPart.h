// What the player buys in one go: one or more subparts, which are then fitted by hand, or a coat of paint.
#pragma once

#include <string>
#include <vector>

#include "car/model/CarPartInfo.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Workbench;
class CarModelSubpart;
class PaintTransformation;
class VariantGroup;
class WorldButtonHandle;

class CarModelPart : public Component {
 public:
  std::vector<Handle<CarModelSubpart>> subparts;
  Handle<CarModel> model;
  CarPartInfo partInfo;
  Handle<GameObject> buttonHandleTransform;
  std::vector<Handle<WorldButtonHandle>> worldButtonHandles;
  std::vector<Handle<PaintTransformation>> paintTransformations;
  Handle<GameObject> colliderRoot;  // its branch of the collider copy
  RIVETTA_FIELDS(subparts, model, partInfo, buttonHandleTransform, worldButtonHandles, paintTransformations,
                 colliderRoot)

  void InitForRuntime(CarModel& car);
  // Forgets that it was bought, and every choice made on it.
  void ResetModel();

  // Visibility

  // Owned, and not hidden by another part. In a cycle of such rules, a part met again counts as hidden.
  bool isShowing() const;
  // Also brings its variants up to date.
  void SetActive(bool active);
  void SetActiveIfOwned() { SetActive(isShowing()); }
  void HideSubparts();
  void ShowSubpartsIfRemoving();

  // Subparts

  std::vector<CarModelSubpart*> subpartsWithInteraction() const;
  std::vector<CarModelSubpart*> subpartsWithInfoBoxes() const;
  std::vector<CarModelSubpart*> subpartsWithVariantHandles() const;
  VariantGroup* firstVariantGroup() const;

  Vec3 buttonHandlePosition() const;
  Vec3 directionHandlePosition() const;
  void SetExplodeOffset(float nTime);
  void ReparentSubpartsToHinges();

  // Assembly. The screen steps these, and has paid and saved beforehand.

  // Fits the subparts, and then offers the customizations that come with the part.
  Routine AnimateIn(Workbench& screen);
  // Has an old piece unscrewed and dragged off.
  Routine RemoveSubpart(CarModelSubpart& subpart, Workbench& screen);
  // Offers each group in turn, starting from its first variation.
  Routine ShowCustomizations(std::vector<std::string> variantGroups, Workbench& screen);

  // Authoring

  // Sorts its children into subparts, handles and paint steps.
  void Init(CarModel& car);
  void SetButtonHandlePosition(Vec3 position);
  // Whether following `list` from part to part leads back to this one. Logs the chain, innermost first.
  bool IsCircularInList(PartList CarPartInfo::*list) const;

 private:
  void AdoptChild(GameObject& child);

  mutable bool isDecidingVisibility = false;
};

}  // namespace rivetta
