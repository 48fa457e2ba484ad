// The base of the cloud-save engines, which by itself synchronises nothing, and the maker of the one that the
// configuration chooses.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "services/storage/NXFileIO.h"

namespace rivetta {

class NXFileIOCloudSync : public Component {
 public:
  static constexpr std::string_view newDataNotification = "CloudSync.NewData";
  static constexpr std::string_view dataUploadedNotification = "CloudSync.DataUploaded";

  // Made on first use. Null only while the application shuts down.
  static NXFileIOCloudSync* instance();
  static bool isCloudSyncNotification(std::string_view message) {
    return message == newDataNotification || message == dataUploadedNotification;
  }

  virtual void Init() {}
  // The store that progress is written through.
  virtual NXFileIO& GetDefaultFileIO() { return NXFileIO::instance(); }
  virtual NXFileIO* GetCloudFileIO() { return &NXFileIO::instance(); }
  virtual bool IsInConflict(std::string_view /*name*/) const { return false; }
  virtual void synchronize() {}
};

}  // namespace rivetta
