#include "app/runtime/NXUID.h"

#include <algorithm>

#include "app/singletons/PerRun.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Guid.h"
#include "services/storage/NXFileIO.h"

namespace rivetta {
namespace {

// As NewGuid makes them: 8, 4, 4, 4 and 12 lower-case hexadecimal digits, joined by hyphens. The identifier
// is sent to the backend and put in every analytics record, so nothing else that a file holds is taken.
bool IsTheGamesOwn(std::string_view id) {
  constexpr std::string_view shape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  const auto isHexDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  return id.size() == shape.size() && std::ranges::equal(id, shape, [&](char c, char place) {
           return place == '-' ? c == '-' : isHexDigit(c);
         });
}

class StoredId {
 public:
  explicit constexpr StoredId(std::string_view filePath) : filePath(filePath) {}

  std::string Get() {
    if (uid->empty() && Load() && !IsTheGamesOwn(*uid)) {
      if (!uid->empty()) {
        log::Warning(
            "{} holds no identifier of the kind that the game makes ({} characters), so a new one is made",
            filePath, uid->size());
      }
      Renew();
    }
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
