// Loads every playable room in turn, and logs how many stars each costs and what they come to together.
#pragma once

#include "engine/scene/Component.h"
#include "rooms/catalogue/RoomsDB.h"

namespace rivetta {

class RoomsStats : public Component {
 public:
  void CheckStats() { action = DoCheckStats(); }
  bool isChecking() const { return static_cast<bool>(action); }

  // The room must be loaded.
  static int TotalStarsCount(const RoomsDB::Room& room);

 private:
  void Update() override { action.StepOrClear(); }

  static Routine DoCheckStats();

  Routine action;
};

}  // namespace rivetta
