/*
 * Builds the sprite's mesh in one pass: the image renderer fills the vertex buffer, the buffer is
 * copied into a mesh that is made once and kept, and the object's renderer takes that mesh, the
 * sorting and the texture.
 */
#include "rooms/images/DistortedSprite.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/VertexBuffer.h"

namespace rivetta {

void DistortedSprite::CreateGeometry() {
  if (!mesh) {
    mesh = std::make_shared<Mesh>();
    mesh->name = gameObject().name + "_BRMesh";
  }
  distortedImageRenderer.PopulateMesh(vertexHelper);
  vertexHelper.CopyTo(*mesh);

  meshFilter().mesh = mesh;
  MeshRenderer& renderer = meshRenderer();
  renderer.SetSorting(sortingSettings);
  // Without a sprite the material keeps the texture it had.
  if (const SpritePtr& sprite = distortedImageRenderer.sprite)
    renderer.material().SetMainTexture(sprite->texture);
}

MeshRenderer& DistortedSprite::meshFilter() {
  if (!_meshFilter) _meshFilter = gameObject().GetOrAddComponent<MeshRenderer>();
  return *_meshFilter;
}

MeshRenderer& DistortedSprite::meshRenderer() {
  if (!_meshRenderer) _meshRenderer = gameObject().GetOrAddComponent<MeshRenderer>();
  return *_meshRenderer;
}

}  // namespace rivetta
