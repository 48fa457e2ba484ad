// The records of a returning player, so that every record that the game writes holds something.
#pragma once

#include "match3/model/level/Match3StagesDB.h"
#include "rooms/state/RoomsBackend.h"

namespace rivetta {

// A few stages passed and part of a room and a car owned.
inline void MakeReturningPlayer() {
  NXMatch3::Match3StagesDB::instance()->SetStagesPassed(4);
  auto room = RoomsBackend::instance().GetRoom("LivingRoom");
  for (const char* name : {"sofa", "walls", "floor"})
    room->GetVisualObject(name)->visualObject().isOwned = true;
  auto car = RoomsBackend::instance().GetRoom("Classic");
  for (const char* name : {"Jack", "Tools", "FrontWheel"})
    car->GetVisualObject(name)->visualObject().isOwned = true;
  car->Save();
}

}  // namespace rivetta
