// The carousel in which the player picks a room. After one is completed it shows that room being passed and
// the next one being unlocked.
#pragma once

#include <optional>

#include "meta/home/Carousel.h"
#include "rooms/catalogue/RoomsDB.h"

namespace rivetta {

class ScrollableSelectRoomScreenButton : public CarouselCard {
 public:
  const RoomsDB::Room* room = nullptr;

  void Init(const RoomsDB::Room& shownRoom);
  void Callback_OnClick() override;
};

class ScrollableSelectRoomScreen : public Carousel {
 public:
  struct ChangeRoomArguments {
    const RoomsDB::Room* passedRoom = nullptr;
    const RoomsDB::Room* unlockedRoom = nullptr;
  };

  // The arguments count for this one opening.
  void Show(ChangeRoomArguments arguments);
  // Builds the strip, and plays the change or else centres the active room.
  void Init(const std::optional<ChangeRoomArguments>& change);
  // Null when no card shows it.
  ScrollableSelectRoomScreenButton* GetButton(const RoomsDB::Room* room) const;

 private:
  void OnEnable() override;

  std::optional<ChangeRoomArguments> changeRoomArguments;
};

}  // namespace rivetta
