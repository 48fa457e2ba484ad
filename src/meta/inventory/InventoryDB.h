// The decorating items held for each room, in a file of their own that the asset names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Fields.h"
#include "messages/save/DecoratingRooms.h"

namespace rivetta {

class InventoryDB {
 public:
  static constexpr std::string_view defaultFilename = "inventory.bytes";

  std::string filename{defaultFilename};
  RIVETTA_FIELDS(filename)

  // Null while the asset cannot be loaded.
  static InventoryDB* instance();

  ProtoModels::DecoratingRooms& model();
  void ReloadModel();
  void ResetAll();
  void SaveModel();

 private:
  std::optional<ProtoModels::DecoratingRooms> model_;
};

}  // namespace rivetta
