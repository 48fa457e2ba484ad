/*
 * Makes one card for each room of the catalogue, in its order, then either plays a change between
 * two rooms or centres the active one. Show only stores the change and pushes the screen; OnEnable
 * takes it out and passes it to Init.
 */
#include "rooms/select/ScrollableSelectRoomScreen.h"

#include <utility>

#include "app/config/ConfigBase.h"
#include "app/navigation/NavigationManager.h"

namespace rivetta {

void ScrollableSelectRoomScreenButton::Init(const RoomsDB::Room& shownRoom) {
  room = &shownRoom;
  ShowState(room->isPassed(), room->isLocked());
  ShowContent(room->displayName, room->description, room->cardSprite);
}

void ScrollableSelectRoomScreenButton::Callback_OnClick() {
  // The last argument is true for an open room, and for every room in debug mode.
  Choose(room->name, RoomsDB::instance()->IndexOf(room), ConfigBase::instance().debug() || room->isOpen());
}

void ScrollableSelectRoomScreen::Show(ChangeRoomArguments arguments) {
  changeRoomArguments = arguments;
  NavigationManager::instance()->Push(this);
}

ScrollableSelectRoomScreenButton* ScrollableSelectRoomScreen::GetButton(const RoomsDB::Room* room) const {
  for (const GameObject* object : roomsPool.usedObjects) {
    auto* card = object->GetComponent<ScrollableSelectRoomScreenButton>();
    // Rooms are compared by address, so pass the catalogue's own room and not a copy of it.
    if (card->room == room) return card;
  }
  return nullptr;
}

void ScrollableSelectRoomScreen::Init(const std::optional<ChangeRoomArguments>& change) {
  RoomsDB& catalogue = *RoomsDB::instance();
  const std::vector<RoomsDB::Room*> rooms = catalogue.rooms();
  const std::vector<GameObject*> cards = BuildStrip(static_cast<int>(rooms.size()));
  for (size_t i = 0; i < rooms.size(); ++i)
    cards[i]->GetComponent<ScrollableSelectRoomScreenButton>()->Init(*rooms[i]);

  if (change) {
    StartChangeSequence(GetButton(change->passedRoom), GetButton(change->unlockedRoom));
  } else {
    CenterContainerToCenterChild(GetButton(&catalogue.ActiveRoom()));
  }
}

// The exchange empties the field, so an opening that does not come through Show centres the active
// room instead of playing the old change again.
void ScrollableSelectRoomScreen::OnEnable() { Init(std::exchange(changeRoomArguments, std::nullopt)); }

}  // namespace rivetta
