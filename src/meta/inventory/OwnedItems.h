// A saved list of what is owned and what has been used, by name. An entry that it hands out is good until the
// next look-up or reload: write to it, then `Save`.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "messages/save/OwnedItemsDAO.h"

namespace rivetta {

class OwnedItems : public Tracked {
 public:
  static constexpr std::string_view DefaultOwnedItemsFilename = "ownedItems.bytes";

  // Loads the file, or starts it, and follows the cloud save's reloads.
  explicit OwnedItems(std::string filename);
  OwnedItems(const OwnedItems&) = delete;
  OwnedItems& operator=(const OwnedItems&) = delete;

  void ReloadModel();
  // False when it was not written; the next save takes the change along.
  bool Save() const;

  // With `canStockpile` a name can be owned several times over.
  void AddToOwned(std::string_view name, bool canStockpile);
  bool isOwned(std::string_view name) { return GetItemWithName(name) != nullptr; }
  ProtoModels::OwnedItemDAO* GetItemWithName(std::string_view name);
  ProtoModels::OwnedItemDAO& GetOrCreateItemWithName(std::string_view name);
  ProtoModels::UsedItemDAO& GetOrCreateUsedItemWithName(std::string_view name);

  const std::string OwnedItemsFilename;
  ProtoModels::OwnedItemsDAO ownedItems;
  // For changes that must reach the disk together.
  bool isSavingSuspended = false;
};

}  // namespace rivetta
