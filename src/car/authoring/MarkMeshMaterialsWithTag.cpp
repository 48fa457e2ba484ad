/*
 * Turns selectors and object names into a list of renderers, material slots and tags. A selector
 * is walked one path segment at a time from this component's object, and its finds pass through
 * the ignore list. Names are searched separately, over the whole tree, and skip that list.
 * Selector paths and ignore paths look alike but are matched by different code, with different
 * rules for the leading slash and for "*".
 */
#include "car/authoring/MarkMeshMaterialsWithTag.h"

#include <algorithm>
#include <charconv>

#include "app/helpers/NXUtil.h"
#include "car/authoring/Names.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

namespace rivetta {
namespace {

using FoundMeshes = std::vector<MarkMeshMaterialsWithTag::FoundMesh>;

constexpr std::string_view tagMarker = "_tg_";
constexpr std::string_view slotsMarker = "<Material:";

// The marker is found in any letter case, but the tag keeps the case it was written in. Only the
// last underscore cuts off a suffix: "Hood_tg_paint_2" gives "paint", and "Hood_tg_dark_red" gives
// "dark", so a tag with an underscore of its own needs a suffix after it, as in
// "Hood_tg_dark_red_1".
std::optional<std::string> TagInName(const GameObject& object) {
  const std::size_t marker = LowerCaseName(object).rfind(tagMarker);
  if (marker == std::string::npos) return std::nullopt;
  const std::string tag = object.name.substr(marker + tagMarker.size());
  const std::size_t suffix = tag.rfind('_');
  return suffix == 0 ? tag : tag.substr(0, suffix);
}

void CollectTagsByName(GameObject& object, std::vector<MeshMaterialTag>& found) {
  if (const auto tag = TagInName(object)) {
    for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
      found.push_back({*tag, renderer, MeshMaterialTag::everySlot});
    }
    // The outermost tagged object claims all the renderers below it. Tags further down are not
    // read, so no renderer is found twice by name.
    return;
  }
  for (GameObject& child : object.children()) CollectTagsByName(child, found);
}

std::optional<int> ParseSlot(std::string_view text) {
  // For a blank piece both searches find nothing, and the text ends up empty instead of being cut
  // out of range. Parsing then fails on it.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  int slot = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), slot);
  // The whole piece must be a number: " 2 " gives 2, while "2x", "2>" and a number too large for
  // an int give nothing.
  return error == std::errc{} && end == text.end() ? std::optional(slot) : std::nullopt;
}

void FindSlots(std::string_view list, std::string_view selector, GameObject& object, FoundMeshes& results) {
  log::Info("Material tag");
  if (list.empty()) return log::Error("The list of materials is empty malformed selector {}", selector);
  auto* renderer = object.GetComponent<MeshRenderer>();
  if (!renderer) return log::Error("Selector does not lead to mesh '{}'", selector);

  for (const std::string_view piece : SplitAt(',', list)) {
    const std::optional<int> slot = ParseSlot(piece);
    if (!slot) return log::Error("Can't parse material index {} in selector {}", piece, selector);
    if (*slot >= std::ssize(renderer->sharedMaterials())) {
      return log::Error("Mesh renderer has not got index {} in selector {}", *slot, selector);
    }
    // Slots are added as they are read, so "0,x" keeps slot 0 and then logs the error.
    results.push_back({renderer, *slot});
  }
}

}  // namespace

std::vector<MeshMaterialTag> MarkMeshMaterialsWithTag::FindAllMeshMaterialTags() const {
  std::vector<MeshMaterialTag> found;
  for (const auto& [selector, tag] : tags) {
    FoundMeshes meshes;
    FindAllMeshes(selector, gameObject(), meshes);
    for (const auto& [renderer, slot] : meshes) {
      if (!IsOnIgnoreList(*renderer)) found.push_back({tag, renderer, slot});
    }
  }
  // The two searches are simply joined. A renderer that both of them find is listed twice, the
  // selector's entry first.
  std::ranges::move(FindAllMeshMaterialTags(gameObject()), std::back_inserter(found));
  return found;
}

std::vector<MeshMaterialTag> MarkMeshMaterialsWithTag::FindAllMeshMaterialTags(GameObject& root) {
  std::vector<MeshMaterialTag> found;
  CollectTagsByName(root, found);
  return found;
}

void MarkMeshMaterialsWithTag::FindAllMeshes(std::string_view selector, GameObject& root,
                                             std::vector<FoundMesh>& results) {
  const std::vector<std::string_view> segments = SplitAt('/', selector);
  GameObject* current = &root;
  std::string traversed;
  for (const std::string_view& segment : segments) {
    const bool isLast = &segment == &segments.back();
    // "/Body/Door" splits into an empty piece, "Body" and "Door". An empty piece is allowed only
    // at either end, so a selector of "" or "/" means the renderer on the root itself.
    if (!NXUtil::HasText(segment)) {
      if (isLast || &segment == &segments.front()) continue;
      return log::Error("The selector '{}'is malformed as it has empty space traversed path: {}", selector,
                        traversed);
    }
    if (segment == "*") {
      if (!isLast) return log::Error("Malformed selector '{}' 'Does not end with *'", selector);
      for (MeshRenderer* renderer : current->GetComponentsInChildren<MeshRenderer>())
        results.push_back({renderer});
      return;
    }
    if (segment.starts_with(slotsMarker)) {
      return FindSlots(segment.substr(slotsMarker.size()), selector, *current, results);
    }
    (traversed += '/') += segment;
    current = current->Find(segment);
    if (!current) {
      return log::Error("Can't find transform '{}' in selector '{}', traversed path '{}'", segment, selector,
                        traversed);
    }
  }

  auto* renderer = current->GetComponent<MeshRenderer>();
  if (!renderer) return log::Error("No mesh renderer at '{}'", traversed);
  results.push_back({renderer});
}

bool MarkMeshMaterialsWithTag::IsOnIgnoreList(const MeshRenderer& mesh) const {
  // The root's own renderer has no relative path, so it can't be ignored.
  const auto path = RelativePath(gameObject(), mesh.gameObject());
  return path && std::ranges::any_of(ignorePaths, [&](const auto& it) { return IsPathSelected(*path, it); });
}

std::optional<std::string> MarkMeshMaterialsWithTag::RelativePath(const GameObject& root,
                                                                  const GameObject& relative) {
  const GameObject* parent = relative.parent();
  if (!parent) return std::nullopt;
  const std::optional<std::string> above = parent == &root ? "" : RelativePath(root, *parent);
  return above ? std::optional(*above + '/' + relative.name) : std::nullopt;
}

bool MarkMeshMaterialsWithTag::IsPathSelected(std::string_view path, std::string_view selector) {
  const std::vector<std::string_view> names = SplitAt('/', path), wanted = SplitAt('/', selector);
  const auto [name, want] = std::ranges::mismatch(names, wanted);
  if (name == names.end() || want == wanted.end()) return name == names.end() && want == wanted.end();
  return *want == "*";
}

}  // namespace rivetta
