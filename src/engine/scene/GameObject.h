// A node of the scene: a name, a place, ordered children and components.
//
// A parent owns its children and the world owns the roots; everyone else holds a Handle. Nothing is freed
// before the end of the frame, so plain references are good until then.
#pragma once

#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rivetta {

class RectTransform;

// What stays the same when an object moves to another parent.
enum class Keep { LocalPlacement, WorldPlacement };

// Whether a search also looks at objects that are not active in the hierarchy.
enum class Search { ActiveOnly, IncludeInactive };

class GameObject final : public Tracked {
 public:
  // Gives a new object its components and children.
  using Builder = std::function<void(GameObject&)>;

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  int layer = 0;  // 0 to 31; a new child starts on its parent's

  // Creation. Nothing wakes while a builder runs, so it can set its components up in any order.

  GameObject& AddChild(std::string childName);
  GameObject& AddChild(std::string childName, const Builder& build);

  // An inactive child that remembers its builder. The builder must own what it captures.
  GameObject& AddTemplate(std::string childName, Builder build);

  // A copy of a template (or of a copy), made by running its builder again: a child of `newParent`, or a
  // root. It is active unless the builder says otherwise, or `active` does.
  GameObject& Instantiate(GameObject* newParent, bool active = true) const;
  bool isTemplate() const { return builder != nullptr; }

  // Hierarchy

  // None for a root.
  GameObject* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  void SetParent(GameObject* newParent, Keep keep = Keep::LocalPlacement);

  // A view of GameObject&. Adding or moving a child invalidates it.
  auto children() const {
    return children_ | std::views::transform([](const auto& child) -> GameObject& { return *child; });
  }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject& Child(int index) const { return *children_.at(index); }

  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent_->childCount() - 1); }

  // By a path of names, such as "panel/title".
  GameObject* Find(std::string_view path) const;
  // The first of that name at any depth.
  GameObject* FindDescendant(std::string_view descendantName, Search search = Search::IncludeInactive) const;

  // Also true for the object itself.
  bool IsChildOf(const GameObject& ancestor) const;
  std::string path() const;
  void SetLayerRecursively(int newLayer);

  // Visits this object and then its descendants, depth first. The visitor may add children.
  template <class Visitor>
  void Visit(Search search, Visitor&& visit) {
    if (search == Search::ActiveOnly && !activeInHierarchy_) return;
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(search, visit);
  }

  // Activity

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Components. They are found by class, base class or interface.

  // On an active object the component wakes before this returns.
  template <std::derived_from<Component> T, class... Args>
  T& AddComponent(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component));
    return *component;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAddComponent() {
    T* existing = GetComponent<T>();
    return existing ? *existing : AddComponent<T>();
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    CollectComponents(found);
    return found;
  }

  // These three include the object itself.
  template <class T>
  T* GetComponentInParent() const {
    T* own = GetComponent<T>();
    return own || !parent_ ? own : parent_->GetComponentInParent<T>();
  }

  template <class T>
  T* GetComponentInChildren(Search search = Search::IncludeInactive) const {
    if (search == Search::ActiveOnly && !activeInHierarchy_) return nullptr;
    T* found = GetComponent<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      found = (*child)->template GetComponentInChildren<T>(search);
    }
    return found;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(Search search = Search::IncludeInactive) {
    std::vector<T*> found;
    Visit(search, [&](GameObject& object) { object.CollectComponents(found); });
    return found;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The object's rectangle. The first call gives it one, of no size, where it stands.
  RectTransform& rect();
  RectTransform* rectOrNull() const { return rect_.get(); }

  // Placement, relative to the parent and in the world.

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  Vec3 position() const { return localToWorld()[3]; }
  Quat rotation() const;
  Vec3 worldScale() const;  // ignores the skew that turning inside an uneven scale brings
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  Vec3 right() const { return rotation() * axis::right; }
  Vec3 up() const { return rotation() * axis::up; }
  Vec3 forward() const { return rotation() * axis::forward; }
  void LookAt(Vec3 point, Vec3 worldUp = axis::up) { SetRotation(LookRotation(point - position(), worldUp)); }

  const Mat4& localToWorld() const;

  // Between this object's space and the world. Vectors ignore position; directions also ignore scale.
  // Along an axis of scale 0 the inverses give 0.
  Vec3 TransformPoint(Vec3 point) const { return rivetta::TransformPoint(localToWorld(), point); }
  Vec3 TransformVector(Vec3 vector) const { return rivetta::TransformVector(localToWorld(), vector); }
  Vec3 TransformDirection(Vec3 direction) const { return rotation() * direction; }
  Vec3 InverseTransformPoint(Vec3 point) const;
  Vec3 InverseTransformVector(Vec3 vector) const;
  Vec3 InverseTransformDirection(Vec3 direction) const { return glm::conjugate(rotation()) * direction; }

 private:
  friend class World;

  explicit GameObject(std::string name);

  GameObject& AddDormantChild(std::string childName);
  void Build(const Builder& build);
  void Attach(std::unique_ptr<Component> component);
  void MoveUnder(GameObject& newParent);
  void RefreshActivity();
  void PropagateActivity(std::vector<Component*>& affected);
  void InvalidateWorldMatrix();
  Vec3 FromParentSpace(Vec3 vector) const;

  template <class T>
  void CollectComponents(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }

  GameObject* parent_ = nullptr;  // a root's is the hidden node of its scene
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::unique_ptr<RectTransform> rect_;
  std::shared_ptr<const Builder> builder;

  Vec3 localPosition_{0};
  Quat localRotation_ = noRotation;
  Vec3 localScale_{1};
  mutable Mat4 worldMatrix{1};
  mutable bool isWorldMatrixStale = true;

  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isDormant = false;  // being built or destroyed
};

// At the end of the frame, destroys an object with all below it, or one component. Null is ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);
inline void Destroy(GameObject& object) { Destroy(&object); }

// Like GameObject::Instantiate, for a template that is known by one of its components.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, GameObject* parent, bool active = true) {
  return *original.gameObject().Instantiate(parent, active).template GetComponent<T>();
}

}  // namespace rivetta
