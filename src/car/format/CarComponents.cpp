// The game's components that a scene file can hold. To add one, list its fields and give it a line below.
#include <fmt/core.h>

#include "car/authoring/CarModelColliders.h"
#include "car/authoring/MarkMeshMaterialsWithTag.h"
#include "car/authoring/MaterialChangeVariation.h"
#include "car/authoring/VariantGroupSetup.h"
#include "car/camera/CameraLookAt.h"
#include "car/camera/CameraSettings.h"
#include "car/camera/CameraSetups.h"
#include "car/camera/CarCamera.h"
#include "car/catalogue/CarLocation.h"
#include "car/catalogue/CarScene.h"
#include "car/catalogue/FaceCamera.h"
#include "car/catalogue/IntroSequence.h"
#include "car/catalogue/RotateY.h"
#include "car/format/ComponentKind.h"
#include "car/format/SceneLinks.h"
#include "car/geometry/CarTools.h"
#include "car/geometry/ChangeMaterialCreation.h"
#include "car/geometry/CopyPositionFromSkeleton.h"
#include "car/geometry/GeometryTransformConnector.h"
#include "car/geometry/PartTemplate.h"
#include "car/hinges/PartHinge.h"
#include "car/model/CarModel.h"
#include "car/model/CarModelPart.h"
#include "car/model/PartCollider.h"
#include "car/model/WorldButtonHandle.h"
#include "car/nuts/CarNut.h"
#include "car/nuts/NutDefinition.h"
#include "car/paint/NXPaintableMesh.h"
#include "car/paint/NXPaintableTexture.h"
#include "car/paint/PaintTransformation.h"
#include "car/tools/DrillModel.h"
#include "car/variants/CarModelCustomization.h"
#include "car/variants/SubpartVariant.h"
#include "car/welding/WeldSphere.h"
#include "car/welding/WeldingLine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/lighting/Light.h"

namespace rivetta {
namespace {

// Only creates the component and leaves its fields unread. They may refer to components that do
// not exist yet, so LinkListed reads them in the later pass.
template <class T>
void AddListed(GameObject& object, const Json&, const ReadContext&) {
  [[maybe_unused]] T& component = object.AddComponent<T>();
  // Chosen at compile time: a type without a callable Reset() skips this. Reset runs before the
  // fields are read, so what the scene file gives replaces the values set here.
  if constexpr (requires { component.Reset(); }) component.Reset();
}

// Relies on AddListed having run for the same object, as the looked-up component is used without a
// null check. The lookup goes by type alone and cannot tell two components of one type apart.
template <class T>
void LinkListed([[maybe_unused]] GameObject& object, const Json& fields, const ReadContext& at) {
  if constexpr (Record<T>) {
    ReadValue(fields, *object.GetComponent<T>(), at);
  } else if (!at.ExpectObject(fields).empty()) {
    // A type without listed fields, such as RotateY, accepts only an empty object. An entry with a
    // field in it is reported, where it would otherwise be ignored without a word.
    at.Fail("it has no fields");
  }
}

// Null and an empty object mean different things here: null says that the object has no such
// component, and an empty object that it has one with nothing to write.
template <class T>
Json WriteListed(const GameObject& object) {
  const T* component = object.GetComponent<T>();
  if (!component) return {};
  // Fields at their defaults are left out: an IntroSequence with a duration of 4 and no camera
  // writes the duration alone.
  if constexpr (Record<T>) return WriteRecord(*component, {.omitDefaults = true});
  return Json::Object();
}

// Binds the three functions to one type, so that the table can hold unlike components as plain
// function pointers. The name is given separately from the type, so renaming a class does not by
// itself change the name used for its entries.
template <class T>
constexpr ComponentKind Kind(std::string_view name) {
  return {name, AddListed<T>, LinkListed<T>, WriteListed<T>};
}

// The order matters, because an object gets its components in it, after those of the engine. A
// Reset() that looks for another component on its own object can find only one from an earlier
// line.
constexpr ComponentKind carComponents[] = {
    // The scene and its cameras
    Kind<CarScene>("CarScene"),
    Kind<CarLocation>("CarLocation"),
    Kind<IntroSequence>("IntroSequence"),
    Kind<RotateY>("RotateY"),
    Kind<FaceCamera>("FaceCamera"),
    Kind<CarCamera>("CarCamera"),
    Kind<CameraSetups>("CameraSetups"),
    Kind<CameraSettings>("CameraSettings"),
    Kind<CameraLookAt>("CameraLookAt"),

    // The car
    Kind<CarModel>("CarModel"),
    Kind<CarModelPart>("CarModelPart"),
    Kind<CarModelSubpart>("CarModelSubpart"),
    Kind<SubpartVariant>("SubpartVariant"),
    Kind<CarModelCustomization>("CarModelCustomization"),
    Kind<PartHinge>("PartHinge"),
    Kind<DrivePart>("DrivePart"),
    Kind<WorldButtonHandle>("WorldButtonHandle"),
    Kind<CarModelColliders>("CarModelColliders"),
    Kind<PartCollider>("PartCollider"),

    // Work by hand
    Kind<NutDefinition>("NutDefinition"),
    Kind<CarNut>("CarNut"),
    Kind<WeldingLine>("WeldingLine"),
    Kind<WeldSphere>("WeldSphere"),
    Kind<PaintTransformation>("PaintTransformation"),
    Kind<NXPaintableTexture>("NXPaintableTexture"),
    Kind<NXPaintableMesh>("NXPaintableMesh"),
    Kind<DrillModel>("DrillModel"),
    Kind<BlasterParticleCollision>("BlasterParticleCollision"),

    // Authoring
    Kind<VariantGroupSetup>("VariantGroupSetup"),
    Kind<MaterialChangeVariation>("MaterialChangeVariation"),
    Kind<CopyMaterialChangeVariation>("CopyMaterialChangeVariation"),
    Kind<MarkMeshMaterialsWithTag>("MarkMeshMaterialsWithTag"),
    Kind<GeometryConnectorSettings>("GeometryConnectorSettings"),
    Kind<GeometryConnector>("GeometryConnector"),
    Kind<GeometryTransformConnector>("GeometryTransformConnector"),
    Kind<PartTemplate>("PartTemplate"),
    Kind<ChangeMaterialCreation>("ChangeMaterialCreation"),
    Kind<CarSkeletonDefinition>("CarSkeletonDefinition"),
    Kind<CopyPositionFromSkeleton>("CopyPositionFromSkeleton"),
    Kind<CarTools>("CarTools"),
};

}  // namespace

// The array lasts as long as the program, so the span can be kept.
std::span<const ComponentKind> CarComponents() { return carComponents; }

// Adds a check of the prices to the plain reading of fields. It calls ReadFieldsOf because
// ReadValue with these arguments would come straight back here.
void ReadValue(const Json& json, CarPartInfo& info, const ReadContext& at) {
  ReadFieldsOf(json, info, at);
  // The prices are checked once all fields are read, and the failure is placed at the field
  // concerned: a rubyPrice of -5 is reported under that name. Zero is allowed. The first pair is
  // spelled out to fix the list's type, which the second then takes.
  for (const auto& [field, price] : {std::pair{"price", info.price}, {"rubyPrice", info.rubyPrice}}) {
    if (price < 0) at.Member(field).Fail(fmt::format("a price cannot be below zero, as {} is", price));
  }
}

}  // namespace rivetta
