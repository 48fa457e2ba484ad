#include "app/runtime/NXUID.h"

#include "app/singletons/PerRun.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Guid.h"
#include "services/storage/NXFileIO.h"

namespace rivetta {
namespace {

class StoredId {
 public:
  explicit constexpr StoredId(std::string_view filePath) : filePath(filePath) {}

  std::string Get() {
    if (uid->empty() && Load() && uid->empty()) Renew();
    return *uid;
  }

  void Renew() {
    *uid = NewGuid();
    Save();
  }

  void Save() {
    try {
      NXFileIO::instance().WriteText(filePath, *uid);
    } catch (const FileError&) {
      // The identifier serves this run from memory.
    }
  }

 private:
  // False when a file may hold an identifier that could not be read just now. A damaged one holds none.
  bool Load() {
    NXFileIO& files = NXFileIO::instance();
    try {
      if (files.FileExists(filePath)) *uid = files.ReadText(filePath).value_or("");
      return true;
    } catch (const DamagedFileError&) {
      return true;
    } catch (const FileError&) {
      return false;
    }
  }

  std::string_view filePath;
  PerRun<std::string> uid;
};

StoredId publicId{NXUID::filePath};
StoredId privateId{NXUIDPrivate::filePath};

}  // namespace

std::string NXUID::InstallId() { return publicId.Get(); }
std::string NXUID::NewGuid() { return rivetta::NewGuid(); }
void NXUID::Save() { publicId.Save(); }

std::string NXUIDPrivate::InstallId() { return privateId.Get(); }
void NXUIDPrivate::Reset() { privateId.Renew(); }
void NXUIDPrivate::Save() { privateId.Save(); }

}  // namespace rivetta
