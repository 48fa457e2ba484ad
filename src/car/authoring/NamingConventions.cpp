// How a car, its parts and its subparts learn what they are made of from the names and components of their
// children. The first rule that fits a child decides.
#include <set>

#include "app/helpers/NXUtil.h"
#include "car/authoring/CarModelColliders.h"
#include "car/authoring/Names.h"
#include "car/hinges/PartHinge.h"
#include "car/model/CarModel.h"
#include "car/model/CarModelPart.h"
#include "car/model/CarModelSubpart.h"
#include "car/model/WorldButtonHandle.h"
#include "car/paint/PaintTransformation.h"
#include "car/variants/CarModelCustomization.h"
#include "car/variants/SubpartVariant.h"
#include "car/welding/WeldingLine.h"
#include "engine/core/Log.h"

namespace rivetta {
namespace {

// A depth-first search along one list for a way back to `start`. Each part is entered once, so a
// loop that does not pass through `start` still ends. The names are logged while the calls return,
// so the chain reads backwards: for A to B to A, first A and then B.
bool LeadsBackTo(const CarModelPart& start, const CarModelPart& from, PartList CarPartInfo::*list,
                 std::set<const CarModelPart*>& visited) {
  for (const CarModelPart* next : from.partInfo.*list) {
    // A part clears the nulls from its own lists only in its Init, so the lists of parts further
    // on may still hold some.
    if (!next) continue;
    if (next == &start || (visited.insert(next).second && LeadsBackTo(start, *next, list, visited))) {
      log::Warning("C-{}", next->gameObject().name);
      return true;
    }
  }
  return false;
}

// Unlike NameHas this respects letter case. A match ends the search on its branch, so a matching
// object inside another is not listed.
void CollectByPrefix(GameObject& object, std::string_view prefix, std::vector<Handle<GameObject>>& found) {
  if (object.name.starts_with(prefix)) {
    found.emplace_back(object);
    return;
  }
  for (GameObject& child : object.children()) CollectByPrefix(child, prefix, found);
}

void MoveHandle(Handle<GameObject>& handle, GameObject& owner, Vec3 position) {
  // The name fits the "_handle" rule, so the next Init finds this object again instead of losing
  // it.
  if (!handle) handle = owner.AddChild("_handle");
  handle->SetPosition(position);
}

}  // namespace

// The car

void CarModel::InitializeParts() {
  // The lists are rebuilt from the children on each run, in the order of the children.
  parts.clear();
  hinges.clear();
  driveParts.clear();
  customizations.clear();

  for (GameObject& child : gameObject().children()) {
    if (LowerCaseName(child).starts_with("skeleton") || NameHas(child, "_ignore")) continue;
    // The collider copy of an earlier run is also a child of the car, and would otherwise become a
    // part.
    if (child.GetComponent<CarModelColliders>()) continue;

    if (auto* customization = child.GetComponent<CarModelCustomization>()) {
      customization->InitFromEditor(*this);
      customizations.emplace_back(customization);
    } else if (auto* drivePart = child.GetComponent<DrivePart>()) {
      driveParts.emplace_back(drivePart);
    } else if (auto* hinge = child.GetComponent<PartHinge>()) {
      hinge->CallbackWhenBuildingCarModelFromEditor();
      hinges.emplace_back(hinge);
    } else {
      InitPartOrGroup(child);
    }
  }
  // This comes last because it walks the finished list of parts and sets each part's colliderRoot,
  // which CarModelPart::Init has just cleared.
  InitPhysics();
}

void CarModel::InitPartOrGroup(GameObject& child) {
  // Worked out once, before anything is added, so that all members of a group share it. If the
  // last part has index 2, the three members of the next group all get 3, and the child after them
  // gets 4.
  const int groupIndex = parts.empty() ? 0 : parts.back()->partInfo.groupIndex + 1;
  const auto add = [&](GameObject& object) {
    CarModelPart& part = InitPart(object);
    if (indexAsGroup) part.partInfo.groupIndex = groupIndex;
  };
  if (!LowerCaseName(child).starts_with("_group_")) return add(child);

  // A group object only holds its members together, so it must not stay a part itself.
  Destroy(child.GetComponent<CarModelPart>());
  child.SetActive(true);
  // Each member becomes a part whatever its name or components, as the rules of InitializeParts
  // apply only to the car's direct children.
  for (GameObject& member : child.children()) add(member);
}

CarModelPart& CarModel::InitPart(GameObject& child) {
  auto& part = child.GetOrAddComponent<CarModelPart>();
  parts.emplace_back(part);
  part.Init(*this);
  return part;
}

// A part

void CarModelPart::Init(CarModel& car) {
  model = car;
  colliderRoot = buttonHandleTransform = nullptr;
  partInfo.name = gameObject().name;
  paintTransformations.clear();
  subparts.clear();
  worldButtonHandles.clear();
  for (GameObject& child : gameObject().children()) AdoptChild(child);

  for (PartList* list : {&partInfo.hideWhenAnyShowing, &partInfo.hideWhenNotActive,
                         &partInfo.hideWhenAnyActive, &partInfo.mustBuildFirst}) {
    NXUtil::RemoveNull(*list);
  }
  // A loop is only logged, and the lists keep it. The check follows the raw lists of other parts,
  // whether or not those have been through Init.
  if (IsCircularInList(&CarPartInfo::hideWhenNotActive)) {
    log::Error("Circular reference in hideWhenNotActive in {}", partInfo.name);
  }
  if (IsCircularInList(&CarPartInfo::hideWhenAnyShowing)) {
    log::Error("Circular reference in hideWhenAnyShowing in {}", partInfo.name);
  }
}

// The order settles names that fit several rules: "door_handle_collider" is a collider and
// "door_button_handle" a plain handle, while "door_buttonhandle" has no "_handle" in it and gets a
// WorldButtonHandle. If several children fit "_handle", the last one is kept.
void CarModelPart::AdoptChild(GameObject& child) {
  if (NameHas(child, "_collider")) {
    child.SetActive(false);
  } else if (NameHas(child, "_handle")) {
    buttonHandleTransform = child;
  } else if (NameHas(child, "_ignore")) {
    return;
  } else if (child.GetComponent<WorldButtonHandle>() || NameHas(child, "_buttonhandle")) {
    worldButtonHandles.emplace_back(child.GetOrAddComponent<WorldButtonHandle>());
  } else if (auto* paint = child.GetComponent<PaintTransformation>()) {
    paintTransformations.emplace_back(paint);
    paint->Init();
    child.SetActive(false);
  } else {
    // Whatever fits no rule is a subpart, so a helper object needs one of the names above to stay
    // out of this list.
    subparts.emplace_back(child.GetOrAddComponent<CarModelSubpart>())->Init(*this);
  }
}

void CarModelPart::SetButtonHandlePosition(Vec3 position) {
  MoveHandle(buttonHandleTransform, gameObject(), position);
}

bool CarModelPart::IsCircularInList(PartList CarPartInfo::*list) const {
  std::set<const CarModelPart*> visited;
  return LeadsBackTo(*this, *this, list, visited);
}

// A subpart

void CarModelSubpart::Init(CarModelPart& owner) {
  RecordHome();
  part = owner;
  handleTransform_ = variantHandle = nullptr;
  variants.clear();
  nutTransforms.clear();
  weldingLines.clear();
  // This is the default direction. It is set before the children are read, so that a "_rotate"
  // child can replace it.
  if (subpartInfo.rotateSettings.enabled)
    subpartInfo.rotateSettings.forwardDirection = gameObject().forward();

  for (GameObject& child : gameObject().children()) AdoptChild(child);
  if (NXUtil::HasText(subpartInfo.nutTransformsPrefix)) {
    // This has to follow the loop over the children, which fills the variants. With variants
    // present, only the first one is searched for nuts by prefix.
    GameObject& searched = variants.empty() ? gameObject() : variants.front()->gameObject();
    CollectByPrefix(searched, subpartInfo.nutTransformsPrefix, nutTransforms);
  }
}

// Here "_variant_handle" must be tested before "_handle" and "_variant", since it contains both. A
// child that fits no rule is left as it is.
void CarModelSubpart::AdoptChild(GameObject& child) {
  if (auto* seam = child.GetComponent<WeldingLine>()) {
    weldingLines.emplace_back(seam);
  } else if (NameHas(child, "_nut")) {
    nutTransforms.emplace_back(child);
  } else if (NameHas(child, "_collider")) {
    child.SetActive(false);
  } else if (NameHas(child, "_variant_handle")) {
    variantHandle = child;
  } else if (NameHas(child, "_handle")) {
    handleTransform_ = child;
  } else if (NameHas(child, "_variant")) {
    auto& variant = child.GetOrAddComponent<SubpartVariant>();
    variant.Init(*this);
    // The index is the variant's place among its siblings, from 0, so reordering the children
    // renumbers the variants.
    variant.info.index = static_cast<int>(variants.size());
    variants.emplace_back(variant);
  } else if (NameHas(child, "_rotate")) {
    subpartInfo.rotateSettings.forwardDirection = child.forward();
  }
}

void CarModelSubpart::SetButtonHandlePosition(Vec3 position) {
  MoveHandle(handleTransform_, gameObject(), position);
}

void CarModelSubpart::Editor_SetFirstNutPosition(Vec3 position) {
  // The new object's name fits the "_nut" rule, so the next Init lists it again.
  if (nutTransforms.empty()) nutTransforms.emplace_back(gameObject().AddChild("_nut"));
  nutTransforms.front()->SetPosition(position);
}

void CarModelSubpart::RemoveAllModificationsOfVariant(int variant) {
  std::erase_if(variantModifications, [&](const auto& it) { return it.IsApplicable(variant); });
}

}  // namespace rivetta
