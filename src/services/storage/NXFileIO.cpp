/*
 * Supplies the default store, and a stream built on the virtual `Read`, which serves stores that
 * override only that.
 */
#include "services/storage/NXFileIO.h"

#include <sstream>
#include <utility>

#include "services/storage/NXFileIOPrefs.h"

namespace rivetta {

NXFileIO& NXFileIO::instance() { return NXFileIOPrefs::instance(); }

std::unique_ptr<std::istream> NXFileIO::FileReadStream(std::string_view path) {
  std::optional<std::string> bytes = Read(path);
  return bytes ? std::make_unique<std::istringstream>(std::move(*bytes)) : nullptr;
}

}  // namespace rivetta
