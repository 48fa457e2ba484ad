// Makes the objects of a room out of its loaded files.
#pragma once

#include "rooms/format/RoomLoader.h"

namespace rivetta {

class DecoratingScene3DSetup;

// Fills `root`, which takes the room's name, with the picture's layers, the characters and the mirror.
// Nothing that can be bought is shown yet.
DecoratingScene& BuildRoom(GameObject& root, const LoadedRoom& room);

// A hidden child of `parent`, already baked. The room must have a set-up.
DecoratingScene3DSetup& BuildRoomSetup(GameObject& parent, const LoadedRoom& room);

}  // namespace rivetta
