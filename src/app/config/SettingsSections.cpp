/*
 * Pairs the name of each section with the type that reads it, in one table that the caller gets a
 * view of. A section that the game starts to read needs its entry here.
 */
#include "app/config/SettingsSections.h"

#include "engine/data/Records.h"
#include "meta/support/LegalPages.h"
#include "services/analytics/delivery/FirehoseClient.h"
#include "services/backend/requests/NXServerConstants.h"
#include "services/bundles/MainConfig.h"
#include "services/plugins/SimulatedLogin.h"
#include "services/plugins/SimulatedStore.h"

namespace rivetta {
namespace {

// A section whose presence is all that it says.
struct NoFields {
  // Offers the visitor no member, in the mutable and the const form alike.
  void VisitFields(auto&& visitor) { visitor(""); }
  void VisitFields(auto&& visitor) const { visitor(""); }
};

}  // namespace

std::span<const SettingsFile::Reader> SettingsSections() {
  using Reader = SettingsFile::Reader;
  // The span only points at this array, so it is static: a local one would be gone on return.
  static const Reader readers[] = {
      Reader::Of<BackendSettings>("backend"),
      Reader::Of<FirehoseSettings>("analytics"),
      Reader::Of<BundleSettings>("bundles"),
      Reader::Of<LegalPages>("legal"),
      Reader::Of<SimulatedStore::Settings>("simulatedStore"),
      Reader::Of<SimulatedLogin::Settings>("simulatedLogin"),
      Reader::Of<NoFields>("simulatedSupportMenu"),
  };
  return readers;
}

}  // namespace rivetta
