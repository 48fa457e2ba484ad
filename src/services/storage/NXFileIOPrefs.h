// The default store. It keeps every file twice: as a preference (bytes as Base64), which is written first and
// read first, and as a file in the data folder. Each copy is replaced atomically, and a damaged preference
// gives way to the file. A name that is not a bare file name never exists, and cannot be read or written.
#pragma once

#include <exception>
#include <filesystem>

#include "app/singletons/Singleton.h"
#include "services/storage/NXFileIO.h"

namespace rivetta {

class NXFileIOPrefs : public NXFileIO, public Singleton<NXFileIOPrefs> {
 public:
  using Singleton::instance;

  void WriteText(std::string_view path, std::string_view text) override;
  void Write(std::string_view path, std::string_view bytes) override;
  // Gives the Base64 text of a file that was written as bytes.
  std::optional<std::string> ReadText(std::string_view path) override;
  // None when the preference is damaged and there is no file.
  std::optional<std::string> Read(std::string_view path) override;
  bool FileExists(std::string_view path) override;

  // For a reader that could not use the preference: logs `problem` and gives the file, if there is one.
  std::optional<std::string> FallBackToFile(std::string_view path, const std::exception& problem);

  std::filesystem::path FullPath(std::string_view filename) const;
  const std::filesystem::path& GetInternalPath() const;
};

}  // namespace rivetta
