/*
 * Grows and rearranges the tree of objects and keeps what follows from it: which objects are
 * active and where each stands in the world. A new object joins its parent dormant, a builder
 * fills it, and Build then lets it wake. Changes of activity pass through RefreshActivity, which
 * first sets the flags down the tree and then tells the affected components. Changes of placement
 * only mark matrices stale, and localToWorld works them out when asked.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace rivetta {
namespace {

Vec3 DivideOrZero(Vec3 v, Vec3 by) {
  return {by.x == 0 ? 0 : v.x / by.x, by.y == 0 ? 0 : v.y / by.y, by.z == 0 ? 0 : v.z / by.z};
}

}  // namespace

GameObject::GameObject(std::string name) : name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::AddChild(std::string childName) { return AddChild(std::move(childName), nullptr); }

GameObject& GameObject::AddChild(std::string childName, const Builder& build) {
  GameObject& child = AddDormantChild(std::move(childName));
  child.Build(build);
  return child;
}

GameObject& GameObject::AddTemplate(std::string childName, Builder build) {
  GameObject& child = AddDormantChild(std::move(childName));
  // Kept before it runs, because the function below calls it through the object. Copies share it.
  child.builder = std::make_shared<const Builder>(std::move(build));
  child.Build([](GameObject& object) {
    (*object.builder)(object);
    // The object is still dormant, so no component hears of this; the object is simply inactive
    // when Build ends the dormancy.
    object.SetActive(false);
  });
  return child;
}

GameObject& GameObject::Instantiate(GameObject* newParent, bool active) const {
  if (!builder) log::Error("{} was copied although it is not a template", path());
  GameObject& copy = (newParent ? *newParent : World::current().activeSceneNode()).AddDormantChild(name);
  copy.layer = layer;
  copy.builder = builder;
  copy.Build([active](GameObject& object) {
    if (object.builder) (*object.builder)(object);
    // Only false has an effect here, so a builder that deactivated its own object is not
    // overruled.
    if (!active) object.SetActive(false);
  });
  return copy;
}

GameObject& GameObject::AddDormantChild(std::string childName) {
  GameObject& child = *children_.emplace_back(new GameObject(std::move(childName)));
  child.parent_ = this;
  child.layer = layer;
  // Otherwise a SetActive(true) inside the builder would wake the object half built.
  child.isDormant = true;
  return child;
}

void GameObject::Build(const Builder& build) {
  if (build) build(*this);
  // In nested builds the inner object stays inactive here, as its parent is still dormant; the
  // outermost Build wakes them together.
  isDormant = false;
  RefreshActivity();
}

void GameObject::SetParent(GameObject* newParent, Keep keep) {
  if (newParent == parent()) return;
  if (newParent && newParent->IsChildOf(*this)) {
    log::Error("{} cannot become a child of {}", path(), newParent->path());
    return;
  }
  const Vec3 oldPosition = position(), oldScale = worldScale();
  const Quat oldRotation = rotation();
  const Vec2 oldSize = rect_ ? rect_->size() : Vec2(0);

  MoveUnder(newParent ? *newParent : World::current().activeSceneNode());
  if (keep == Keep::WorldPlacement) {
    // Anchors that stretch have just taken their size from the new parent, so sizeDelta has to
    // make up the difference.
    if (rect_) rect_->SetSize(oldSize);
    SetPosition(oldPosition);
    SetRotation(oldRotation);
    // An old world scale of 2 under a parent of 4 becomes a local 0.5.
    SetLocalScale(DivideOrZero(oldScale, parent_->worldScale()));
  }
  RefreshActivity();
}

// Leaves activity as it was, so the caller has to follow with RefreshActivity. The object must
// have a parent_, which the hidden node of a scene lacks.
void GameObject::MoveUnder(GameObject& newParent) {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + siblingIndex();
  // Ownership is taken out first, or erase would destroy the object.
  std::unique_ptr<GameObject> self = std::move(*place);
  siblings.erase(place);
  newParent.children_.push_back(std::move(self));
  parent_ = &newParent;
  InvalidateWorldMatrix();
  if (rect_) rect_->Refresh();
  World::current().hasHierarchyChanged = true;
}

int GameObject::siblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) -
                          siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  const auto from = parent_->children_.begin() + siblingIndex();
  const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->childCount() - 1);
  // Shifts those in between by one: moving 1 to 3 turns A B C D E into A C D B E, and moving 3 to
  // 1 gives A D B C E.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  World::current().hasHierarchyChanged = true;
}

GameObject* GameObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (GameObject& child : children()) {
    if (child.name != path.substr(0, slash)) continue;
    // If the rest of the path is not below this child, the search goes on, as a sibling may have
    // the same name.
    if (GameObject* found = slash == path.npos ? &child : child.Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view descendantName, Search search) const {
  for (GameObject& child : children()) {
    if (search == Search::ActiveOnly && !child.activeInHierarchy_) continue;
    if (child.name == descendantName) return &child;
    if (GameObject* found = child.FindDescendant(descendantName, search)) return found;
  }
  return nullptr;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

std::string GameObject::path() const { return parent() ? parent()->path() + '/' + name : name; }

void GameObject::SetLayerRecursively(int newLayer) {
  Visit(Search::IncludeInactive, [newLayer](GameObject& object) { object.layer = newLayer; });
}

void GameObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActivity();
}

// All the flags change before the first callback, so that each one sees a consistent hierarchy.
void GameObject::RefreshActivity() {
  std::vector<Component*> affected;
  PropagateActivity(affected);
  if (affected.empty()) return;
  World::current().hasHierarchyChanged = true;
  for (Component* component : affected) component->RefreshLiveness();
}

void GameObject::PropagateActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !isDormant && (!parent_ || parent_->activeInHierarchy_);
  // Activity reaches the children only through this flag, so where it stays the same nothing below
  // can change.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->PropagateActivity(affected);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.owner = this;
  if (!activeInHierarchy_) return;
  World::current().hasHierarchyChanged = true;
  added.RefreshLiveness();
}

RectTransform& GameObject::rect() {
  // Children that already have rectangles need no Refresh: the new one has size 0, which they read
  // just like a parent without a rectangle.
  if (!rect_) rect_ = std::make_unique<RectTransform>(*this);
  return *rect_;
}

void GameObject::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  InvalidateWorldMatrix();
}

void GameObject::SetLocalRotation(Quat rotation) {
  localRotation_ = rotation;
  InvalidateWorldMatrix();
}

void GameObject::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  InvalidateWorldMatrix();
}

Quat GameObject::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

Vec3 GameObject::worldScale() const { return parent_ ? parent_->worldScale() * localScale_ : localScale_; }

void GameObject::SetPosition(Vec3 position) { SetLocalPosition(parent_->InverseTransformPoint(position)); }

void GameObject::SetRotation(Quat rotation) {
  // The world rotation is the parent's times the local one, and the conjugate of a unit quaternion
  // undoes the parent's. Normalizing keeps rounding errors from building up.
  SetLocalRotation(glm::normalize(glm::conjugate(parent_->rotation()) * rotation));
}

const Mat4& GameObject::localToWorld() const {
  if (std::exchange(isWorldMatrixStale, false)) {
    const Mat4 local = Compose(localPosition_, localRotation_, localScale_);
    // Brings the ancestors up to date as well, so no current matrix lies below a stale one, which
    // InvalidateWorldMatrix relies on.
    worldMatrix = parent_ ? parent_->localToWorld() * local : local;
  }
  return worldMatrix;
}

// Below a stale matrix all are stale already.
void GameObject::InvalidateWorldMatrix() {
  if (std::exchange(isWorldMatrixStale, true)) return;
  for (const auto& child : children_) child->InvalidateWorldMatrix();
}

// Undone level by level rather than by an inverse matrix, which a scale of 0 would not have.
Vec3 GameObject::InverseTransformPoint(Vec3 point) const {
  // With an unturned parent at x = 10 of scale 2 and this object at 3 of scale 1, a world x of 18
  // becomes 4 in the parent and 1 here.
  return FromParentSpace((parent_ ? parent_->InverseTransformPoint(point) : point) - localPosition_);
}

Vec3 GameObject::InverseTransformVector(Vec3 vector) const {
  return FromParentSpace(parent_ ? parent_->InverseTransformVector(vector) : vector);
}

Vec3 GameObject::FromParentSpace(Vec3 vector) const {
  return DivideOrZero(glm::conjugate(localRotation_) * vector, localScale_);
}

void Destroy(GameObject* object) {
  if (object) World::current().doomedObjects.emplace_back(object);
}

void Destroy(Component* component) {
  if (component) World::current().doomedComponents.emplace_back(component);
}

}  // namespace rivetta
