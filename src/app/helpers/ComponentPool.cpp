/*
 * Deals copies of a template from two lists. `Next` takes a spare copy, or makes one when none is
 * left, and records it as used; `Clear` turns the used copies back into spares, and `HideNotUsed`
 * hides the spares that were not taken again.
 */
#include "app/helpers/ComponentPool.h"

#include "app/helpers/NXUtil.h"

namespace rivetta {
namespace {

GameObject& NewCopy(const ComponentPool& pool, Keep keep) {
  const GameObject& original = *pool.templateObject;
  // To keep its place in the world, a copy is first made beside the original, under the same
  // parent, and only then moved to the pool's parent. Otherwise it is made under the pool's parent
  // at once.
  GameObject& copy =
      original.Instantiate(keep == Keep::WorldPlacement ? original.parent() : pool.parent.get(), false);
  if (keep == Keep::WorldPlacement) copy.SetParent(pool.parent, keep);
  if (pool.resetScale) copy.SetLocalScale(Vec3{1});
  if (pool.resetRotation) copy.SetLocalRotation(noRotation);
  copy.SetActive(original.activeSelf());
  return copy;
}

GameObject* TakeLastLiving(std::vector<Handle<GameObject>>& objects) {
  GameObject* object = nullptr;
  // Handles to destroyed objects are dropped on the way. The pop runs before the condition is
  // tested again, so the object that is found leaves the list too.
  for (; !object && !objects.empty(); objects.pop_back()) object = objects.back();
  return object;
}

}  // namespace

void ComponentPool::Clear() {
  if (NXUtil::isPartOfHierarchy(templateObject)) NXUtil::Hide(templateObject);
  // Reversed, because `Next` takes from the back: A, B, C go in as C, B, A, and A comes out first.
  notUsedObjects.insert(notUsedObjects.end(), usedObjects.rbegin(), usedObjects.rend());
  usedObjects.clear();
}

void ComponentPool::HideNotUsed() {
  // By index: an object that is being disabled may hand itself back to the pool.
  for (size_t i = 0; i < notUsedObjects.size(); ++i) NXUtil::Hide(notUsedObjects[i]);
}

GameObject* ComponentPool::Next(bool activate) {
  if (!templateObject) return nullptr;
  GameObject* object = TakeLastLiving(notUsedObjects);
  if (!object) object = &NewCopy(*this, Keep::LocalPlacement);
  if (activate) NXUtil::Show(object);
  usedObjects.emplace_back(object);
  return object;
}

GameObject* ComponentPool::Instantiate(bool activate) const {
  if (!templateObject) return nullptr;
  GameObject& copy = NewCopy(*this, Keep::WorldPlacement);
  if (activate) NXUtil::Show(copy);
  return &copy;
}

Vec2 ComponentPool::templateSizeDelta() const {
  if (!templateObject) return {0, 0};
  if (resetScale) templateObject->SetLocalScale(Vec3{1});
  const RectTransform* rect = templateObject->rectOrNull();
  return rect ? rect->sizeDelta() : Vec2{0, 0};
}

}  // namespace rivetta
