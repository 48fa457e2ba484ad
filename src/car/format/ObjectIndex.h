// Finds the objects of a scene by the names that its file uses for them: "/a/b" from the root, or any tail of
// a path, such as "b", that fits just one. What is inside a template is not part of the scene.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rivetta {

class GameObject;
class ReadContext;

class ObjectIndex {
 public:
  explicit ObjectIndex(GameObject& root);

  // With everything below it.
  void Add(GameObject& object);
  // Parents before their children.
  const std::vector<GameObject*>& objects() const { return objects_; }

  // Fails for a name that fits none, or several.
  GameObject& Find(std::string_view name, const ReadContext& at) const;

  std::string FullName(const GameObject& object) const;
  // Throws DataError when another object has the same path.
  std::string ShortestName(const GameObject& object) const;

 private:
  std::vector<GameObject*> Matches(std::string_view name) const;

  GameObject& root;
  std::vector<GameObject*> objects_;
  std::multimap<std::string_view, std::pair<std::string, GameObject*>> pathsByName;
};

}  // namespace rivetta
