/*
 * Lists a scene's objects with parents first, and looks them up by full path or by the end of one.
 * Each object is filed under its own name, so that Matches compares only the paths that end in the
 * right name. Find and ShortestName both rest on Matches, so a name that ShortestName gives leads
 * Find back to the same object.
 */
#include "car/format/ObjectIndex.h"

#include <fmt/core.h>

#include "engine/data/Records.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

ObjectIndex::ObjectIndex(GameObject& root) : root(root), objects_{&root} {
  for (GameObject& child : root.children()) Add(child);
}

void ObjectIndex::Add(GameObject& object) {
  objects_.push_back(&object);
  // The key is a view of the object's own name and the path is a copy, so an object must keep its
  // name and place while the index is in use.
  pathsByName.emplace(object.name, std::pair(FullName(object), &object));
  if (object.isTemplate()) return;
  for (GameObject& child : object.children()) Add(child);
}

std::vector<GameObject*> ObjectIndex::Matches(std::string_view name) const {
  if (name == "/") return {&root};
  // The slash makes the tail start at a whole name: "door/glass" fits "/car/door/glass" but not
  // "/car/backdoor/glass".
  const std::string tail = '/' + std::string(name);
  std::vector<GameObject*> matches;
  for (auto [it, end] = pathsByName.equal_range(name.substr(name.rfind('/') + 1)); it != end; ++it) {
    const auto& [path, object] = it->second;
    if (path == name || path.ends_with(tail)) matches.push_back(object);
  }
  return matches;
}

GameObject& ObjectIndex::Find(std::string_view name, const ReadContext& at) const {
  const std::vector<GameObject*> matches = Matches(name);
  if (matches.empty()) at.Fail(fmt::format("there is no object \"{}\"", name));
  if (matches.size() > 1) {
    at.Fail(fmt::format("\"{}\" fits both {} and {}", name, FullName(*matches[0]), FullName(*matches[1])));
  }
  return *matches.front();
}

std::string ObjectIndex::FullName(const GameObject& object) const {
  if (&object == &root || !object.parent()) return "/";
  return (object.parent() == &root ? "" : FullName(*object.parent())) + '/' + object.name;
}

std::string ObjectIndex::ShortestName(const GameObject& object) const {
  const std::string path = FullName(object);
  // Tries longer and longer tails, each starting at a whole name. For "/car/door/glass" that is
  // "glass", then "door/glass", "car/door/glass" and at last the full path, which settles it when
  // a shorter tail also fits something deeper.
  for (std::size_t start = path.size(); start-- > 0;) {
    const bool beginsName = start == 0 || path[start - 1] == '/';
    if (beginsName && Matches(std::string_view(path).substr(start)).size() == 1) return path.substr(start);
  }
  throw DataError(fmt::format("{} is not the path of exactly one object", path));
}

}  // namespace rivetta
