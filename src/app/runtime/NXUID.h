// The two identifiers of an install: GUIDs made on first use and kept in the file store. No file error gets
// out: a failed read gives the empty text and is tried again, a failed write leaves the identifier in memory.
// A file that holds anything but a GUID of the game's is outside input, and is replaced by a new identifier,
// with a warning.
#pragma once

#include <string>
#include <string_view>

// The identifier that the backend knows.
namespace rivetta::NXUID {

inline constexpr std::string_view filePath = "nxuid.txt";

std::string InstallId();
// A new GUID, which is not stored.
std::string NewGuid();
void Save();

}  // namespace rivetta::NXUID

// The identifier of the analytics records.
namespace rivetta::NXUIDPrivate {

inline constexpr std::string_view filePath = "nxuid_private.txt";

std::string InstallId();
// Replaces the identifier by a new one.
void Reset();
void Save();

}  // namespace rivetta::NXUIDPrivate
