// Texts by key, one file each, so that changing a small value never rewrites a large one. A value is stored
// as soon as it is set. Each file opens with a checksum of its value: one that was cut short or garbled is
// reported as damaged, and never taken for a shorter or different value.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/DataFolder.h"

namespace rivetta {

class Preferences {
 public:
  explicit Preferences(DataFolder folder) : folder(std::move(folder)) {}

  bool HasKey(std::string_view key) const { return folder.Exists(key); }
  // What stands where the key's value belongs, when that is no regular file, as `FileSystem` says.
  std::optional<std::string> WhatElseIsAt(std::string_view key) const { return folder.WhatElseIsAt(key); }
  bool IsTaken(std::string_view key) const { return folder.IsTaken(key); }
  // None when the value is longer than `most`, having read no more than one byte past it. Throws `FileError`
  // when the value is missing or unreadable, and `DamagedFileError` when it is damaged.
  std::optional<std::string> GetString(std::string_view key, std::size_t most) const;
  // Throws `FileError`, and keeps the old value, when the new one cannot be stored.
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key) { folder.Remove(key); }
  // Once values are set or deleted, so that a power cut keeps the order of their files.
  void Sync() const { folder.Sync(); }
  // Keeps the value's file under another name, as `DataFolder::MoveAside` does; the key is gone.
  std::filesystem::path MoveAside(std::string_view key, std::string_view label) {
    return folder.MoveAside(key, label);
  }

  std::filesystem::path PathOf(std::string_view key) const { return folder.PathOf(key); }

 private:
  DataFolder folder;
};

}  // namespace rivetta
