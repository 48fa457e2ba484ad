// The nuts that stand in for a subpart's own while they are being turned.
#pragma once

#include "app/helpers/ComponentPool.h"
#include "engine/data/Fields.h"

namespace rivetta {

class CarNut;

struct CarNutsPool {
  ComponentPool nutComponents;
  RIVETTA_FIELDS(nutComponents)

  // Frees and hides them all.
  void Clear();
  // Not yet shown. Null without a template.
  CarNut* NextNut();
  float nutSize() const;
};

}  // namespace rivetta
