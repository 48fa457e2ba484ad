/*
 * Applies the stored sorting at the moment of enabling, so a later change of the field waits for
 * the next one.
 */
#include "app/components/NXSetSortingLayer.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

void NXSetSortingLayer::OnEnable() {
  if (auto* mesh = gameObject().GetComponent<MeshRenderer>()) mesh->SetSorting(sortingLayer);
}

}  // namespace rivetta
