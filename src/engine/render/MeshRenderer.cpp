/*
 * Hands each sub-mesh of the mesh to the draw list, changing the material only while there are
 * assigned ones left.
 */
#include "engine/render/MeshRenderer.h"

#include <utility>

#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) {
  SetSharedMaterial(std::move(material));
}

Bounds MeshRenderer::bounds() const {
  return (mesh ? mesh->bounds() : Bounds{}).Transformed(gameObject().localToWorld());
}

void MeshRenderer::Draw(DrawList& list) {
  if (!mesh) return;
  for (int subMesh = 0; subMesh < mesh->subMeshCount(); ++subMesh) {
    // Past the last slot nothing is set, so the list goes on with the material it has.
    if (subMesh < std::ssize(sharedMaterials())) list.SetMaterial(sharedMaterials()[subMesh].get());
    list.AddMesh(*mesh, subMesh);
  }
}

}  // namespace rivetta
