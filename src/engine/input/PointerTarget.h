// A renderer that pointers can hit. Of several under a pointer, the one that is drawn last is hit; what is
// clipped away is not hit, but what is merely transparent is.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace rivetta {

class PointerTarget : public Renderer {
 public:
  // Off lets pointers through to whatever lies beneath.
  bool raycastTarget = true;

  virtual bool Covers(Vec3 worldPoint) const = 0;
};

// Can hide its object, and everything beneath that, from pointers.
class IPointerFilter {
 public:
  virtual ~IPointerFilter() = default;
  virtual bool AdmitsPointers() const = 0;
};

}  // namespace rivetta
