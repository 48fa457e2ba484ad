// The one owner of what has been bought and chosen in every room and car, "r.bytes". Looking a name up
// creates its entry, and every change writes the whole record.
//
// An accessor may be kept, and survives entries being added. After a reload or a reset it still works, but on
// the discarded record: check `needsToBeRenewed` before each use, and then ask for a new one.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "app/singletons/Singleton.h"
#include "messages/save/RoomDecoration.h"

namespace rivetta {

class RoomsBackend : public SingletonInit<RoomsBackend> {
 public:
  using RoomDecoration = ProtoModels::RoomDecoration;
  using Room = RoomDecoration::Room;
  using VisualObject = RoomDecoration::VisualObject;
  using VariantGroup = RoomDecoration::VariantGroup;

  // The references that accessors give out are good until the next look-up.
  class Accessor {
   public:
    Accessor(RoomsBackend& owner, std::shared_ptr<RoomDecoration> record, std::size_t roomIndex)
        : roomsBackend(&owner), record(std::move(record)), roomIndex(roomIndex) {}

    bool needsToBeRenewed() const { return record != roomsBackend->model_; }
    Room& room() const { return record->rooms[roomIndex]; }
    void Save() const { roomsBackend->Save(); }

   protected:
    RoomsBackend* roomsBackend;

   private:
    std::shared_ptr<RoomDecoration> record;
    std::size_t roomIndex;
  };

  // An object of a room, or a part of a car. Write to it, then `Save`.
  class VisualObjectAccessor : public Accessor {
   public:
    VisualObjectAccessor(const Accessor& inRoom, std::size_t index) : Accessor(inRoom), index(index) {}

    VisualObject& visualObject() const { return room().visualObjects[index]; }

   private:
    std::size_t index;
  };

  class VariantGroupAccessor : public Accessor {
   public:
    VariantGroupAccessor(const Accessor& inRoom, std::size_t index) : Accessor(inRoom), index(index) {}

    VariantGroup& variantGroup() const { return room().variantGroups[index]; }
    VariantGroup::Property* GetProperty(std::string_view name) const;
    VariantGroup::Property& GetOrCreateProperty(std::string_view name) const;

   private:
    std::size_t index;
  };

  // A room or a car.
  class RoomAccessor : public Accessor {
   public:
    using Accessor::Accessor;

    bool isPassed() const { return room().isPassed; }
    void SetIsPassed(bool isPassed) const;
    bool isIntroShown() const { return room().isIntroShown; }
    void SetIsIntroShown(bool isShown) const;

    // The same room in the current record.
    std::shared_ptr<RoomAccessor> CreateRenewedAccessor() const;
    std::shared_ptr<VisualObjectAccessor> GetVisualObject(std::string_view name);
    std::shared_ptr<VariantGroupAccessor> GetVariantGroup(std::string_view name);

    std::vector<VisualObject>& visualObjects() const { return room().visualObjects; }
    std::vector<VariantGroup>& variantGroups() const { return room().variantGroups; }
    VisualObject& GetOrCreateVisualObjectModel(std::string_view name) const;
    VariantGroup& GetOrCreateVariantGroupModel(std::string_view name) const;
    // These three create nothing.
    VisualObject* GetVisualObjectModel(std::string_view name) const;
    VariantGroup* GetVariantGroupModel(std::string_view name) const;
    bool IsOwned(std::string_view visualObjectName) const;

   private:
    std::vector<std::shared_ptr<VisualObjectAccessor>> visualObjectAccessors;
    std::vector<std::shared_ptr<VariantGroupAccessor>> variantGroupAccessors;
  };

  static constexpr std::string_view filename = "r.bytes";

  // False while the record on the disk could not be read: what is held is then not what was saved, and
  // nothing that changes it can be saved.
  static bool canRecord();

  void Init() override;
  void ReloadModel();
  void Save() const;
  // Forgets every room and car, but not which one is selected.
  void Reset();

  RoomDecoration& model() const { return *model_; }
  std::vector<Room>& rooms() const { return model_->rooms; }
  // Shared by the list of rooms and the list of cars, which clamp it.
  int selectedRoomIndex() const { return model_->selectedRoomIndex; }
  void SetSelectedRoomIndex(int index);

  std::shared_ptr<RoomAccessor> GetRoom(std::string_view roomName);
  Room* GetRoomModel(std::string_view roomName) const;
  Room& GetOrCreateRoomModel(std::string_view roomName);

 private:
  // Leaves every accessor handed out so far in need of renewal.
  void Replace(RoomDecoration record);

  std::shared_ptr<RoomDecoration> model_;
  std::vector<std::shared_ptr<RoomAccessor>> roomAccessors;
};

}  // namespace rivetta
