/*
 * Lists every room of the catalogue each time the screen is enabled, without asking whether it is
 * locked. A click turns the row's room into its catalogue index, saves that as the selection and
 * only then pops the screen, so the choice is already stored when the screen goes.
 */
#include "rooms/select/SelectRoomScreen.h"

#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "rooms/state/RoomsBackend.h"

namespace rivetta {

void SelectRoomScreenButton::Init(const RoomsDB::Room& listedRoom, SelectRoomScreen& owner) {
  room = &listedRoom;
  roomScreen = owner;
  NXUtil::ChangeText(roomNameLabel, room->name);
}

void SelectRoomScreenButton::Callback_OnClick() {
  const int index = RoomsDB::instance()->IndexOf(room);
  log::Info("ROOM INDEX {}", index);
  RoomsBackend::instance().SetSelectedRoomIndex(index);
  NavigationManager::instance()->Pop();
}

void SelectRoomScreen::OnEnable() {
  buttonsPool.Clear();
  for (const RoomsDB::Room* room : RoomsDB::instance()->rooms()) {
    buttonsPool.Next<SelectRoomScreenButton>(true)->Init(*room, *this);
  }
  buttonsPool.HideNotUsed();
}

}  // namespace rivetta
