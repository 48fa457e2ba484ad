/*
 * Answers for an asset by name, merging the shipped file, unless it is hidden, with the override's
 * data. Each name has one override entry, which the three editing methods change, and loaded
 * objects sit in slots apart from it.
 */
#include "engine/assets/ResourceStore.h"

#include <fmt/core.h>

#include "engine/data/Records.h"
#include "engine/platform/AssetPath.h"
#include "engine/platform/FileSystem.h"

namespace rivetta {
namespace {

// Only objects merge: {"a":{"x":1,"y":2}} under {"a":{"x":5}} keeps y, while an array is replaced
// whole. A null overlay changes nothing, so it cannot clear a member.
Json Merged(Json base, const Json& overlay) {
  if (overlay.isNull()) return base;
  if (!base.object() || !overlay.object()) return overlay;
  for (const auto& [key, member] : *overlay.object()) base.Set(key, Merged(base[key], member));
  return base;
}

}  // namespace

void ResourceOverrides::Overlay(const std::string& name, std::string_view json) {
  Json& data = byName[name].data;
  // `hidesFile` is left alone, so an overlay after `Replace` or `Remove` builds on that and not on
  // the shipped file.
  data = Merged(data, ParseJsonFile(json, name));
}

void ResourceOverrides::Replace(const std::string& name, std::string_view json) {
  byName[name] = {.hidesFile = true, .data = ParseJsonFile(json, name)};
}

void ResourceOverrides::Remove(const std::string& name) { byName[name] = {.hidesFile = true}; }

std::string ResourceStore::FileName(std::string_view name) { return fmt::format("config/{}.json", name); }

bool ResourceStore::Exists(std::string_view name) const {
  return HasFile(name) || !OverrideOf(name).data.isNull();
}

Json ResourceStore::ReadJson(std::string_view name) const {
  const std::string file = FileName(name);
  if (!Exists(name)) throw DataError(fmt::format("{} is missing", AssetPath(file).string()));
  try {
    Json shipped = HasFile(name) ? ParseJsonFile(FileSystem{}.Read(AssetPath(file)), file) : Json{};
    return Merged(std::move(shipped), OverrideOf(name).data);
  } catch (const FileError& error) {
    // Converted so that callers need to catch only `DataError`.
    throw DataError(error.what());
  }
}

std::shared_ptr<void>& ResourceStore::Slot(std::string_view name, std::type_index type) {
  // Creates an empty slot on first request. Map references survive later insertions, so a caller
  // can hold one while other assets load.
  return loaded[{std::string(name), type}];
}

const ResourceOverrides::Override& ResourceStore::OverrideOf(std::string_view name) const {
  static const ResourceOverrides::Override none;
  const auto found = overrides.byName.find(name);
  return found == overrides.byName.end() ? none : found->second;
}

bool ResourceStore::HasFile(std::string_view name) const {
  return !OverrideOf(name).hidesFile && FileSystem{}.Exists(AssetPath(FileName(name)));
}

}  // namespace rivetta
