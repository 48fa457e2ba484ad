// A restorable car: its parts, hinges, wheels and customization points, and the rules over all of them. The
// lists come from the bake. Its progress is saved under the name of its object, and nothing that reads it may
// be called before `InitForRuntime`.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/helpers/ComponentPool.h"
#include "car/explode/ExplodeAnimation.h"
#include "car/hinges/PartHingeType.h"
#include "car/model/DrivePart.h"
#include "car/nuts/CarNutsPool.h"
#include "car/variants/CarModelInfo.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

class CarModelColliders;
class CarModelCustomization;
class CarModelPart;
class CarModelSubpart;
class PartHinge;
class SavedCar;

class CarModel : public Component {
 public:
  struct ProgressState {
    int completed = 0;
    int total = 0;

    bool isPassed() const { return completed >= total; }
    float progress() const { return Progress(0); }
    float Progress(int removeCompleted) const;
  };

  CarNutsPool nuts;
  ComponentPool weldingSpheres;
  std::vector<Handle<CarModelPart>> parts;  // also the order of the tasks
  std::vector<Handle<PartHinge>> hinges;
  std::vector<Handle<DrivePart>> driveParts;
  std::vector<Handle<CarModelCustomization>> customizations;
  CarModelInfo modelInfo;
  Handle<CarModelColliders> colliders;
  // Has the bake number the unlock groups in the order of the children.
  bool indexAsGroup = false;
  RIVETTA_FIELDS(nuts, weldingSpheres, parts, hinges, driveParts, customizations, modelInfo, colliders,
                 indexAsGroup)

  ExplodeAnimation explodeAnimation;

  // Binds the car to its saved state, closes it and shows what is owned.
  void InitForRuntime();

  // Progress

  std::vector<CarModelPart*> AvailablePartsAsTasks() const;
  ProgressState GetProgressState() const;
  bool IsAllElementsPickedUpInGroup(int index) const;

  const std::shared_ptr<SavedCar>& roomBackend() const;
  bool isIntroShown() const;
  void SetIntroShown(bool shown);
  bool isPassed() const;
  void SetPassed(bool passed);

  // Looks

  void RefreshVisibilityOnParts();
  // Leaves the boxes alone.
  void RefreshVariations();
  void RefreshVisibilityBasedOnPartBeingOpen(const CarModelPart& part);
  void SetCollidersActive(bool active);
  void InitExplodeAnimation() { explodeAnimation.Init(*this); }
  // The whole car swells for a moment.
  void ShowChnage();

  // Moving parts

  PartHinge* GetPartHinge(PartHingeType hingeType) const;
  DrivePart* GetDrivePart(DrivePartType type) const;
  void InstantReturnToClosedPositionAllHinges();
  void ReparentSubpartsToHinges();

  // Variants

  // 0 when there is no such group.
  int SelectedIndexForVariantGroup(std::string_view groupName) const;
  const std::vector<Handle<CarModelCustomization>>& CustomizationsForTag(const std::string& tag);
  // Of several customizations that change one tag, the last wins.
  void ApplyCustomizationToTag(const MeshMaterialTag& materialTag);
  // Those that pulse when the group changes.
  std::vector<CarModelSubpart*> AllOwnedSubpartsInVariantGroup(const VariantGroup& group) const;

  // Authoring

  // Rebuilds the lists from the names and components of the children, and then the collider copy.
  void InitializeParts();
  CarModelPart& InitPart(GameObject& child);
  void InitPhysics();
  CarModelColliders& GetOrCreateCarModelColliders();

 private:
  void Update() override { animation.StepOrClear(); }

  Routine DoShowChange();
  void InitPartOrGroup(GameObject& child);

  mutable std::shared_ptr<SavedCar> saved;
  Routine animation;
  std::map<std::string, std::vector<Handle<CarModelCustomization>>> customizationsForTagMap;
  bool isSubpartsReparented = false;
};

}  // namespace rivetta
