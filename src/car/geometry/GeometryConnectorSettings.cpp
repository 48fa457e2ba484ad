/*
 * Resolves link paths to objects in imported geometry and makes reduced copies of them. Resolve
 * splits a path into link and search part, and FindPath walks the link's children for the latter.
 * InstantiateObject then copies what was found and places it.
 */
#include "car/geometry/GeometryConnectorSettings.h"

#include <algorithm>

#include "app/helpers/NXUtil.h"
#include "car/authoring/Names.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace rivetta {
namespace {

// Copies the whole subtree by recursion. Only name, active state, local placement, mesh renderer
// and colliders are carried over; other components stay behind.
GameObject& CopyGeometry(const GameObject& original, GameObject& parent) {
  GameObject& copy = parent.AddChild(original.name);
  copy.SetActive(original.activeSelf());
  copy.SetLocalPosition(original.localPosition());
  copy.SetLocalRotation(original.localRotation());
  copy.SetLocalScale(original.localScale());
  if (const auto* renderer = original.GetComponent<MeshRenderer>()) {
    copy.AddComponent<MeshRenderer>(renderer->mesh).SetSharedMaterials(renderer->sharedMaterials());
  }
  for (const Collider* collider : original.GetComponents<Collider>()) collider->CopyTo(copy);
  for (const GameObject& child : original.children()) CopyGeometry(child, copy);
  return copy;
}

}  // namespace

const GeometryConnectorSettings::Link* GeometryConnectorSettings::GetLink(std::string_view name) const {
  const auto found = std::ranges::find(links, name, &Link::name);
  return found == links.end() ? nullptr : &*found;
}

void GeometryConnectorSettings::SetAllLinksActive(bool active) {
  for (const Link& link : links) NXUtil::SetActive(link.linkObject, active);
}

GeometryConnectorSettings::Target GeometryConnectorSettings::Resolve(std::string_view path) const {
  // "[Engine]Cover" splits into "[Engine" and "Cover", and dropping the first letter leaves the
  // link name "Engine". A path that does not split in exactly two gives an empty target without a
  // log entry.
  const std::vector<std::string_view> pieces = SplitAt(']', path);
  if (pieces.size() != 2) return {};

  // The test for an empty piece is needed because substr(1) on an empty view throws.
  const std::string_view linkName = pieces[0].substr(pieces[0].empty() ? 0 : 1);
  const Link* link = GetLink(linkName);
  if (!link || !link->linkObject) {
    log::Error("Missing Link {}", linkName);
    return {};
  }
  Output output;
  FindPath({.root = link->linkObject, .searchPath = std::string(pieces[1]), .stopSearchOnFirst = true},
           output);
  if (output.HasFound()) return {link, output.found.front().transform};
  log::Error("Missing Path {}", path);
  return {};
}

GameObject* GeometryConnectorSettings::InstantiateObject(std::string_view path, GameObject& parent) const {
  const auto [link, original] = Resolve(path);
  if (!original) return nullptr;
  // A copy placed inside its own original would turn up among the children that CopyGeometry is
  // still walking through.
  if (parent.IsChildOf(*original)) {
    log::Error("{} cannot be copied into itself", path);
    return nullptr;
  }
  GameObject& copy = CopyGeometry(*original, parent);
  // The copy takes over the original's active state, which may be off when links are hidden. Only
  // the top object is forced on; those below keep their own state.
  copy.SetActive(true);
  // The world placement must be set first, because the next line works from the copy's position.
  NXUtil::CopyWorldTransform(original, copy);
  copy.SetPosition(GetWorldPositionUnderLink(*link, copy));
  return &copy;
}

void GeometryConnectorSettings::FindPath(const InParams& inParams, Output& output) {
  const auto& [root, namePrefix, searchPath, stopSearchOnFirst] = inParams;
  // An empty path or a lone slash means the root itself.
  if (searchPath.empty() || searchPath == "/") return output.found.push_back({root, searchPath});

  for (GameObject& child : root->children()) {
    // Asked before each child, since the call for the previous one may have found the match; this
    // ends the search at all levels.
    if (stopSearchOnFirst && output.HasFound()) return;
    const std::string path = namePrefix + '/' + child.name;
    // The prefix starts empty, so Cover below Block has the path "/Block/Cover". A bare "Cover"
    // matches at whatever depth it is met first.
    if (searchPath == path || searchPath == child.name) {
      output.found.push_back({&child, path});
    } else {
      FindPath({&child, path, searchPath, stopSearchOnFirst}, output);
    }
  }
}

Vec3 GeometryConnectorSettings::GetWorldPositionUnderLink(const Link& link, const GameObject& transform) {
  if (!link.positionRelativeToRoot) return transform.position();
  // The position within the link is used as a world position. With an unrotated, unscaled link at
  // x = 10, an original at x = 12 and an offset of 1, the copy stands at x = 3.
  return link.linkObject->InverseTransformPoint(transform.position()) + link.offset;
}

}  // namespace rivetta
