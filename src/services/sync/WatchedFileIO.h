// The default store as the cloud-save engines see it: it tells of every file that has been written, with the
// bytes that it holds now, which are empty once it has been deleted.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "services/storage/NXFileIO.h"

namespace rivetta {

class WatchedFileIO : public NXFileIO {
 public:
  using OnWritten = std::function<void(std::string_view path, std::string_view bytes)>;

  explicit WatchedFileIO(OnWritten onWritten) : onWritten(std::move(onWritten)) {}
  // For a watcher that needs only the name.
  explicit WatchedFileIO(std::function<void(std::string_view path)> onWritten)
      : onWritten([onWritten = std::move(onWritten)](std::string_view path, std::string_view) {
          onWritten(path);
        }) {}

  void WriteText(std::string_view path, std::string_view text) override;
  void Write(std::string_view path, std::string_view bytes) override;
  std::optional<std::string> ReadText(std::string_view path) override;
  std::optional<std::string> Read(std::string_view path) override;
  bool FileExists(std::string_view path) override;
  void Delete(std::string_view path) override;

 private:
  OnWritten onWritten;
};

}  // namespace rivetta
