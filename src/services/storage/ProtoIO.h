// The one place where a record becomes a file, bytes or Base64 text, and back. A load that fails gives none,
// and its owner starts afresh. When the file was there but could not be read, the default store then refuses
// to write over it until a later load reads it, so the owner's fresh record stays in memory. A record is
// encoded in full before anything is written, so one that cannot be encoded leaves its file alone.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/TextEncoding.h"
#include "messages/ProtoSerializer.h"
#include "services/storage/NXFileIO.h"

namespace rivetta::ProtoIO {

namespace detail {
// `decode` throws `ProtoError` for bytes that are not its record.
void LoadFile(std::string_view filename, NXFileIO& fileIO,
              const std::function<void(std::string_view)>& decode);
// `encode` throws `ProtoError` for a record that cannot be encoded.
bool SaveFile(std::string_view filename, NXFileIO& fileIO, const std::function<std::string()>& encode);
}  // namespace detail

// The store for the player's progress, whose changes the cloud save follows.
NXFileIO& CloudSyncedFileIO();

// Whether a record of the file has been loaded or saved in this run, so that its owner holds one, which its
// next save writes whatever has become of the file since.
bool IsInUse(std::string_view filename);

// Bytes and text

template <class T>
std::optional<std::string> SerializeToByteArray(const T& model) {
  try {
    return ProtoSerializer::Serialize(model);
  } catch (const ProtoError&) {
    return std::nullopt;
  }
}

template <class T>
std::optional<T> LoadFromByteStream(std::string_view encoded) {
  try {
    return ProtoSerializer::Deserialize<T>(encoded);
  } catch (const ProtoError&) {
    return std::nullopt;
  }
}

// Throws `ProtoError` for a record that cannot be encoded.
template <class T>
std::string SerializeToByte64(const T& model) {
  return ToBase64(ProtoSerializer::Serialize(model));
}

template <class T>
std::optional<T> LoadFromBase64String(std::string_view base64String) {
  const std::optional<std::string> bytes = FromBase64(base64String);
  return bytes ? LoadFromByteStream<T>(*bytes) : std::nullopt;
}

// What saving and loading would make of the record.
template <class T>
std::optional<T> Clone(const T& model) {
  const std::optional<std::string> bytes = SerializeToByteArray(model);
  return bytes ? LoadFromByteStream<T>(*bytes) : std::nullopt;
}

// Files

// Whether the file exists is always asked of the default store. None when neither of its copies decodes.
template <class T>
std::optional<T> LoadFromFile(std::string_view filename, NXFileIO& fileIO = NXFileIO::instance()) {
  std::optional<T> model;
  detail::LoadFile(filename, fileIO,
                   [&](std::string_view bytes) { model = ProtoSerializer::Deserialize<T>(bytes); });
  return model;
}

template <class T>
std::optional<T> LoadFromFileLocal(std::string_view filename) {
  return LoadFromFile<T>(filename);
}

// False when it was not written, which is logged once for each file until it is written again. The record in
// memory stays as it is, and the next save takes it along.
template <class T>
bool SaveToFile(std::string_view filename, NXFileIO& fileIO, const T& model) {
  return detail::SaveFile(filename, fileIO, [&] { return ProtoSerializer::Serialize(model); });
}

// For bookkeeping and caches, which the cloud save does not follow.
template <class T>
bool SaveToFile(std::string_view filename, const T& model) {
  return SaveToFile(filename, NXFileIO::instance(), model);
}

// For the player's progress.
template <class T>
bool SaveToFileCS(std::string_view filename, const T& model) {
  return SaveToFile(filename, CloudSyncedFileIO(), model);
}

}  // namespace rivetta::ProtoIO
