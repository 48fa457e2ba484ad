// A store of small whole files under bare names. The cloud-sync engines put their own stores in front of the
// default one. Failures are thrown as `FileError`.
#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rivetta {

// This base stores nothing and finds nothing.
class NXFileIO {
 public:
  virtual ~NXFileIO() = default;

  // The most that a file of the store holds. Saves are a few kilobytes, and the largest file that the game
  // writes, the queue of analytics events that wait for delivery, stays under a megabyte; a cloud save
  // carries no larger file either.
  static constexpr std::size_t largestFile = 2 << 20;

  // The default store, an `NXFileIOPrefs`.
  static NXFileIO& instance();

  virtual void WriteText(std::string_view /*path*/, std::string_view /*text*/) {}
  // Stores bytes.
  virtual void Write(std::string_view /*path*/, std::string_view /*bytes*/) {}
  virtual std::optional<std::string> ReadText(std::string_view /*path*/) { return std::nullopt; }
  virtual std::optional<std::string> Read(std::string_view /*path*/) { return std::nullopt; }
  virtual bool FileExists(std::string_view /*path*/) { return false; }
  // Removes the file, so that it no longer exists.
  virtual void Delete(std::string_view /*path*/) {}
  // A stream over the bytes of `Read`; null when that gives none.
  virtual std::unique_ptr<std::istream> FileReadStream(std::string_view path);
};

}  // namespace rivetta
