// Base of the elements that belong to the whole board rather than to one cell: belts and bubbles.
#pragma once

namespace rivetta::NXMatch3 {

class BoardComponent {
 public:
  virtual ~BoardComponent() = default;
  virtual void Update(float /*deltaTime*/) {}
};

}  // namespace rivetta::NXMatch3
