/*
 * Keeps the mask in a render texture and draws the meshes into it with a different material for
 * each job. ClearToColor has to come before painting: it gives the mask its first contents and
 * builds the island map, which RenderSphere reads when it mends the edges. Each sphere is painted
 * from a copy of the mask, and the result is then handed to the meshes' materials. Counting draws
 * the meshes again into a temporary picture and reads that back. If `meshes` changes after
 * clearing, the island map is out of date until CreateIslandMap runs.
 */
#include "car/paint/NXPaintableTexture.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace rivetta {

namespace {

constexpr std::string_view maskProperty = "_LayerLerp";
constexpr std::string_view maskWeightProperty = "_LayerLerpSlider";

Graphics& Gpu() { return Engine::current().graphics(); }

// Makes a render target the active one for one scope.
class DrawingInto {
 public:
  explicit DrawingInto(RenderTexturePtr target) { Gpu().SetActiveTarget(std::move(target)); }
  DrawingInto(const DrawingInto&) = delete;
  DrawingInto& operator=(const DrawingInto&) = delete;
  ~DrawingInto() { Gpu().SetActiveTarget(previous); }

 private:
  // Initialized before the constructor's body runs, so it holds the target that was active before
  // the switch. Scopes can therefore nest, as when ClearToColor calls CreateIslandMap.
  RenderTexturePtr previous = Gpu().activeTarget();
};

// The size may come from a download.
RenderTextureDescriptor TextureOfSize(NXMatch3::IntVector2 size, RenderTextureFormat format) {
  constexpr int largest = 2048;
  // A side of 0 or less becomes 1, and one of 5000 becomes 2048.
  return {.width = Clamp(size.x, 1, largest), .height = Clamp(size.y, 1, largest), .format = format};
}

// Fills the caller's own slot, so later calls return the same texture and ignore the descriptor.
const RenderTexturePtr& MadeIfMissing(RenderTexturePtr& texture, const RenderTextureDescriptor& descriptor) {
  if (!texture) texture = std::make_shared<RenderTexture>(descriptor);
  return texture;
}

std::vector<MaterialPtr> OwnMaterials(const NXPaintableMesh& mesh) {
  return mesh.meshRenderer() ? mesh.meshRenderer()->materials() : std::vector<MaterialPtr>{};
}

}  // namespace

const RenderTexturePtr& NXPaintableTexture::renderTexture() {
  return MadeIfMissing(renderTexture_, TextureOfSize(imageSize, format));
}

const RenderTexturePtr& NXPaintableTexture::islandMapTexture() {
  return MadeIfMissing(islandMapTexture_, TextureOfSize(imageSize, format));
}

void NXPaintableTexture::ReleaseRenderTexture() {
  // The next use makes new textures with undefined contents, so ClearToColor is needed again
  // before painting.
  renderTexture_ = islandMapTexture_ = nullptr;
  readeableCopy = {};
}

void NXPaintableTexture::ClearToColor(Color color) {
  const DrawingInto paint(renderTexture());
  Gpu().Clear(color);
  // Made along with the mask so that the two are ready together; without it the edge pass would
  // read an uncleared map.
  CreateIslandMap();
}

void NXPaintableTexture::CreateIslandMap() {
  const DrawingInto map(islandMapTexture());
  Gpu().Clear(colors::clear);
  Material& pass = NXMarkIslands::sharedMaterial();
  // Marks in red what the meshes cover in UV space, against a transparent background.
  pass.SetColor(NXPaintableShader::color, {1, 0, 0, 1});
  DrawMeshes(pass);
}

void NXPaintableTexture::RenderSphere(const NXPSphereCommand::Params& params) {
  log::Info("Render Sphere");
  // The sphere pass reads the paint so far while it draws into the mask, and a texture can't
  // dependably be read and drawn into at once.
  RenderTexturePtr buffer = BufferTexture::CopyToBuffer(renderTexture());
  const DrawingInto paint(renderTexture());
  Material& pass = NXPSphereCommand::sharedMaterial();
  params.SetToMaterial(pass);
  const PassTexture paintSoFar(pass, NXPaintableShader::texture, buffer);
  DrawMeshes(pass);
  for (const NXPaintableMesh* mesh : drawnMeshes()) {
    // Reaches only the meshes that are painted on. Those with ignoreForRendering get the mask from
    // ApplyRenderTextureToMaterials.
    ShowMaskOn(*mesh);
    log::Info("Materials Count {}", OwnMaterials(*mesh).size());
  }

  // The buffer still holds the mask from before this sphere. Without this copy the edge pass,
  // which rewrites the mask from the buffer, would lose the new paint.
  NXGraphics::CopyTexture(renderTexture(), *buffer);
  FixIslandEdges(buffer);
  BufferTexture::ReleaseBuffer(buffer);
}

void NXPaintableTexture::FixIslandEdges(const RenderTexturePtr& buffer) {
  Material& pass = NXFixIslandEdges::sharedMaterial();
  const PassTexture paint(pass, NXPaintableShader::mainTex, buffer);
  const PassTexture islands(pass, NXPaintableShader::islandMap, islandMapTexture());
  // For a 128 by 128 mask this is (1/128, 1/128, 128, 128): the step from one texel to the next,
  // then the size.
  pass.SetVector(NXPaintableShader::texelSize, {1.0f / buffer->size(), buffer->size()});
  Gpu().Blit(*renderTexture(), pass);
}

float NXPaintableTexture::PaintInPercentage() {
  // The mask's kind of texture, at the size to count at.
  RenderTextureDescriptor countTarget = renderTexture()->descriptor();
  // Goes through the same clamp as the mask, and a smaller picture means fewer pixels to read back
  // and count.
  const RenderTextureDescriptor countSize = TextureOfSize(countImageSize, format);
  countTarget.width = countSize.width;
  countTarget.height = countSize.height;
  const RenderTexturePtr counted = Gpu().GetTemporary(countTarget);
  const DrawingInto target(counted);
  // Black has no green, so pixels that no mesh reaches don't count as covered.
  Gpu().Clear(colors::black);
  Material& pass = NXCountCommand::sharedMaterial();
  const PassTexture paint(pass, NXPaintableShader::texture, renderTexture());
  DrawMeshes(pass);
  NXCountCommand::CopyToTexture(readeableCopy, counted.get());
  return PaintedShare(readeableCopy);
}

float NXPaintableTexture::PaintedShare(const Bitmap& counted) {
  // Green tells whether a mesh covers the pixel and red how far it is painted. Any red above 8 of
  // 255 counts as painted in full, so faint paint is enough.
  const auto isCovered = [](Pixel pixel) { return pixel.g >= 128; };
  const auto isPainted = [&](Pixel pixel) { return isCovered(pixel) && pixel.r > 8; };
  // With 200 covered pixels, 50 of them painted, the share is 0.25.
  return InverseLerp(0, static_cast<float>(std::ranges::count_if(counted.pixels, isCovered)),
                     static_cast<float>(std::ranges::count_if(counted.pixels, isPainted)));
}

void NXPaintableTexture::ApplyRenderTextureToMaterials() {
  // Runs over every mesh, including those that are left out of painting and counting.
  for (const NXPaintableMesh* mesh : meshes) ShowMaskOn(*mesh);
}

void NXPaintableTexture::RemoveRenderTextureFromMaterials() {
  for (const NXPaintableMesh* mesh : meshes) {
    for (const MaterialPtr& material : OwnMaterials(*mesh)) material->SetTexture(maskProperty, nullptr);
  }
}

void NXPaintableTexture::ShowMaskOn(const NXPaintableMesh& mesh) {
  for (const MaterialPtr& material : OwnMaterials(mesh)) {
    // Makes the mask if there is none yet, so it should have been cleared before it is shown.
    material->SetTexture(maskProperty, renderTexture());
    material->SetFloat(maskWeightProperty, 1);
  }
}

std::vector<NXPaintableMesh*> NXPaintableTexture::drawnMeshes() const {
  std::vector<NXPaintableMesh*> drawn;
  for (NXPaintableMesh* mesh : meshes) {
    // Leaves out meshes without geometry too, so DrawMeshes can dereference mesh() without a
    // check.
    if (!mesh->ignoreForRendering && mesh->mesh()) drawn.push_back(mesh);
  }
  return drawn;
}

void NXPaintableTexture::DrawMeshes(Material& pass) const {
  for (const NXPaintableMesh* paintable : drawnMeshes()) {
    // Set anew for each mesh, because the material is shared and one mesh may use UV0 and the next
    // UV1.
    pass.SetVector(NXPaintableShader::channel,
                   NXPaintableShader::IndexToVector(static_cast<int>(paintable->uvIndex)));
    const Mesh& mesh = *paintable->mesh();
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
      Gpu().DrawMeshNow(mesh, paintable->gameObject().localToWorld(), pass, subMesh);
    }
  }
}

}  // namespace rivetta
