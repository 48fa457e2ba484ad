// How one kind of component is made from its entry in a scene file, and written back.
#pragma once

#include <span>
#include <string_view>

namespace rivetta {

class GameObject;
class Json;
class ReadContext;

struct ComponentKind {
  using Reader = void (*)(GameObject& object, const Json& fields, const ReadContext& at);

  std::string_view name;
  Reader add = nullptr;
  // Optional. It runs once every component of the scene exists, so it can refer to any of them.
  Reader link = nullptr;
  // Gives null when the object needs no entry of this kind. Without it, the entry is kept as it was written.
  Json (*write)(const GameObject& object) = nullptr;
};

// In the order in which an object gets them.
std::span<const ComponentKind> EngineComponents();
std::span<const ComponentKind> CarComponents();

template <class Visitor>
void ForEachComponentKind(Visitor&& visit) {
  for (const auto kinds : {EngineComponents(), CarComponents()}) {
    for (const ComponentKind& kind : kinds) visit(kind);
  }
}

}  // namespace rivetta
