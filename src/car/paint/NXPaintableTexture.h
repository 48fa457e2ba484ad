// A paint mask, laid out in the UV space of some meshes, whose materials blend from their old look to their
// new one by its red. It is painted with spheres in the world, and can tell what share is done. Every
// operation leaves the active render target as it found it.
#pragma once

#include <vector>

#include "car/paint/NXPaintableMesh.h"
#include "car/paint/PaintPasses.h"
#include "match3/model/IntVector2.h"

namespace rivetta {

class NXPaintableTexture : public Component {
 public:
  NXMatch3::IntVector2 imageSize{128, 128};
  NXMatch3::IntVector2 countImageSize{64, 64};
  RenderTextureFormat format = RenderTextureFormat::RGBA8;  // of the mask and the island map
  std::vector<Handle<NXPaintableMesh>> meshes;
  RIVETTA_FIELDS(imageSize, countImageSize, format, meshes)

  // Both are made on first use, and hold nothing in particular until they are cleared.
  const RenderTexturePtr& renderTexture();
  const RenderTexturePtr& islandMapTexture();
  void ReleaseRenderTexture();

  void ClearToColor(Color color);
  void CreateIslandMap();
  void RenderSphere(const NXPSphereCommand::Params& params);

  // The painted share of what the meshes cover, 0 to 1. It waits for the graphics card.
  float PaintInPercentage();
  // The same, from a picture that the count pass has drawn.
  static float PaintedShare(const Bitmap& counted);

  void ApplyRenderTextureToMaterials();
  void RemoveRenderTextureFromMaterials();

 private:
  void OnDestroy() override { ReleaseRenderTexture(); }
  std::vector<NXPaintableMesh*> drawnMeshes() const;
  void DrawMeshes(Material& pass) const;
  void ShowMaskOn(const NXPaintableMesh& mesh);
  void FixIslandEdges(const RenderTexturePtr& buffer);

  RenderTexturePtr renderTexture_;
  RenderTexturePtr islandMapTexture_;
  Bitmap readeableCopy;
};

}  // namespace rivetta
