// A developer's list of the rooms by name. It opens the locked ones too.
#pragma once

#include "app/helpers/ComponentPool.h"
#include "app/navigation/UILayer.h"
#include "rooms/catalogue/RoomsDB.h"

namespace rivetta {

class Label;
class SelectRoomScreen;

class SelectRoomScreenButton : public Component {
 public:
  Handle<Label> roomNameLabel;
  Handle<SelectRoomScreen> roomScreen;

  void Init(const RoomsDB::Room& listedRoom, SelectRoomScreen& owner);
  void Callback_OnClick();

 private:
  const RoomsDB::Room* room = nullptr;
};

class SelectRoomScreen : public UILayer {
 public:
  ComponentPool buttonsPool;

 private:
  void OnEnable() override;
};

}  // namespace rivetta
