/*
 * Loads the gift definitions as an asset and looks them up by type.
 */
#include "services/backend/messages/NXMessageConfig.h"

#include <algorithm>

#include "engine/assets/Resources.h"

namespace rivetta {

const NXMessageConfig* NXMessageConfig::instance() {
  return resources::Load<NXMessageConfig>("NXServerAssets/NXMessageConfig");
}

const FacebookGiftObject* NXMessageConfig::GetGiftForType(FbObjectType type) const {
  const auto found = std::ranges::find(giftDefinitions, type, &FacebookGiftObject::objectType);
  // The pointer leads into giftDefinitions, so it holds only while that list is unchanged.
  return found == giftDefinitions.end() ? nullptr : &*found;
}

}  // namespace rivetta
