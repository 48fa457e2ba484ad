/*
 * Turns a car design into the scene data that is saved for it. BakeCar builds the design under an
 * inactive root, connects its geometry, prepares the model, applies the authoring components and
 * camera setups, and writes out the resulting tree. The steps alter that tree in place, and a
 * SceneOrigins record travels with it from building to writing.
 */
#include "car/authoring/CarBake.h"

#include <memory>
#include <set>

#include "car/authoring/MaterialChangeVariation.h"
#include "car/authoring/VariantGroupSetup.h"
#include "car/camera/CameraSetups.h"
#include "car/format/SceneFile.h"
#include "car/format/SceneWriter.h"
#include "car/geometry/CopyPositionFromSkeleton.h"
#include "car/geometry/GeometryConnector.h"
#include "car/geometry/GeometryConnectorSettings.h"
#include "car/geometry/GeometryTransformConnector.h"
#include "car/model/CarModel.h"
#include "car/model/CarModelPart.h"
#include "car/variants/CarModelCustomization.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace rivetta {
namespace {

template <class T>
void RunOnEach(GameObject& root, void (T::*operation)()) {
  // T is deduced from the member pointer, so the operation alone selects the components. Naming a
  // method inherited from a base would select every component of that base.
  for (T* component : root.GetComponentsInChildren<T>()) (component->*operation)();
}

void GatherGeometry(GameObject& root) {
  // One kind finishes across the whole tree before the next begins, so plain connectors are done
  // before the transform connectors start.
  RunOnEach(root, &GeometryConnector::Connect);
  RunOnEach(root, &GeometryTransformConnector::Connect);
  RunOnEach(root, &GeometryConnectorSettings::HideAllLinks);
  RunOnEach(root, &CopyPositionFromSkeleton::CopyPosition);
}

void SupplyPool(ComponentPool& pool, GameObject& car, const std::string& prop, SceneOrigins& origins) {
  // A template that the design brings itself is kept. Otherwise "nut" yields a child "nuts_ignore"
  // holding a new template, noted in origins for the writer.
  if (pool.templateObject) return;
  pool.parent = car.AddChild(prop + "s_ignore");
  pool.templateObject = AddPropTemplate(*pool.parent, prop);
  origins.entries[pool.templateObject].Set("template", prop);
}

void ReportSharedNames(const CarModel& car) {
  std::set<std::string> names;
  for (const CarModelPart* part : car.parts) {
    const std::string& name = part->partInfo.name;
    // Logs each repeat and goes on: three parts of one name give two errors, and the bake still
    // completes.
    if (!names.insert(name).second) log::Error("Two parts are named {}, and would be saved as one", name);
  }
}

void BuildCarModel(CarModel& car, SceneOrigins& origins) {
  GameObject& object = car.gameObject();
  SupplyPool(car.nuts.nutComponents, object, "nut", origins);
  SupplyPool(car.weldingSpheres, object, "bead", origins);
  car.InitializeParts();
  ReportSharedNames(car);
  for (CarModelCustomization* customization : car.customizations) {
    // Handles set in the design take precedence; children are searched only when there are none.
    if (customization->handles.empty()) customization->ImportHandlesFromChildren();
  }
  RunOnEach(object, &VariantGroupSetup::Apply);
  RunOnEach(object, &MaterialChangeVariation::Apply);
}

}  // namespace

Json BakeCar(const SceneFile& design) {
  // Under an inactive parent, nothing of the car wakes.
  const std::unique_ptr<GameObject, void (*)(GameObject*)> bench(
      &World::current().activeScene().AddRoot("Bake"), Destroy);
  bench->SetActive(false);
  GameObject& root = bench->AddChild("Root");
  SceneOrigins origins = design.BuildInto(root);

  auto* car = root.GetComponentInChildren<CarModel>();
  // The bench is owned by the pointer above, so it is destroyed on this way out too.
  if (!car) throw DataError(design.fileName + ": no object has a CarModel");
  GatherGeometry(root);
  BuildCarModel(*car, origins);
  RunOnEach(root, &CameraSetups::LoadFromTransforms);

  // What the steps above have destroyed goes at the end of a frame.
  World::current().Step(0);
  // The result is complete before the bench goes, as locals are destroyed only after the return
  // value has been made.
  return WriteScene(root, design, origins);
}

}  // namespace rivetta
