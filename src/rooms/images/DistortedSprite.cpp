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

  auto& renderer = gameObject().GetOrAddComponent<MeshRenderer>();
  renderer.mesh = mesh;
  renderer.SetSorting(sortingSettings);
  if (const SpritePtr& sprite = distortedImageRenderer.sprite)
    renderer.material().SetMainTexture(sprite->texture);
}

}  // namespace rivetta
