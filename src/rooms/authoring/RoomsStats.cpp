/*
 * Adds up the prices of a room's objects, and loads the rooms one after another to do so, since
 * the prices are read from the loaded scene.
 */
#include "rooms/authoring/RoomsStats.h"

#include "rooms/scene/DecoratingScene.h"
#include "rooms/scene/VisualObjectBehaviour.h"

namespace rivetta {

int RoomsStats::TotalStarsCount(const RoomsDB::Room& room) {
  int total = 0;
  for (const VisualObjectBehaviour* view : room.sceneBehaviour->visualObjectBehaviours) {
    total += view->visualObject.sceneObjectInfo.price.cost;
  }
  return total;
}

Routine RoomsStats::DoCheckStats() {
  int total = 0;
  const std::vector<RoomsDB::Room*> rooms = RoomsDB::instance()->rooms();
  for (RoomsDB::Room* room : rooms) {
    Routine load = RoomsDB::instance()->LoadRoom(std::make_shared<RoomsDB::LoadRoomRequest>(*room));
    co_await load;
    // A failed load also ends the wait above, so the missing scene is what tells. Such a room adds
    // nothing to the total.
    if (!room->sceneBehaviour) {
      log::Error("CANT LOAD ROOM {}", room->name);
      continue;
    }
    room->totalStarsInRoom = TotalStarsCount(*room);
    log::Info("{}: {}", room->name, room->totalStarsInRoom);
    total += room->totalStarsInRoom;
  }
  log::Info("Total: {}", total);
}

}  // namespace rivetta
