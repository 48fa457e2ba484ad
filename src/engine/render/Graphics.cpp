#include "engine/render/Graphics.h"

#include <malloc.h>

#include <algorithm>
#include <span>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/pipeline/RenderFrame.h"

namespace rivetta {
namespace {

MeshPtr ClipSpaceQuad() {
  const MeshPtr quad = Mesh::Quad();
  quad->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
  return quad;
}

// A software rasteriser allocates and frees megabytes every frame. Handing them back to the system each time,
// only to fault them in again, can triple the time that a 3-D frame takes.
void KeepFreedMemory() {
  constexpr int megabyte = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 128 * megabyte);
  mallopt(M_MMAP_THRESHOLD, 32 * megabyte);
}

}  // namespace

Graphics::Graphics() : device(std::make_unique<GlDevice>()), blitQuad(ClipSpaceQuad()) { KeepFreedMemory(); }

Graphics::~Graphics() = default;

void Graphics::DrawFrame(const RenderFrame& frame, const RenderSettings& settings, PixelRect picture) {
  device->DropUnused();
  const auto views = frame.views();
  const auto firstOnScreen =
      std::ranges::find_if(views, [](const auto& view) { return !view->camera().targetTexture; });
  for (const auto& view : std::span(views.begin(), firstOnScreen)) {
    device->DrawViewInto(*view->camera().targetTexture, view->camera().backgroundColor, *view, settings);
  }

  device->TargetWindow(picture);
  device->Clear(firstOnScreen == views.end() ? colors::black
                                             : (*firstOnScreen)->camera().backgroundColor.WithAlpha(1));
  for (const auto& view : std::span(firstOnScreen, views.end())) {
    const bool isFirst = view == *firstOnScreen;
    if (view->camera().smoothsEdges) {
      DrawSmoothly(*view, settings, picture, isFirst);
    } else {
      if (!isFirst) device->ClearDepthAndStencil();
      device->DrawView(*view, settings);
    }
  }
}

// The window has one sample a pixel, since more would make every flat frame slower; so this goes by way of a
// texture.
void Graphics::DrawSmoothly(const CameraView& view, const RenderSettings& settings, PixelRect picture,
                            bool isFirst) {
  const RenderTextureDescriptor wanted{picture.width, picture.height};
  if (!smoothPicture || smoothPicture->descriptor() != wanted)
    smoothPicture = std::make_shared<RenderTexture>(wanted);
  device->DrawViewInto(*smoothPicture, isFirst ? view.camera().backgroundColor.WithAlpha(1) : colors::clear,
                       view, settings);

  const MaterialPtr copy = Material::Pass("Copy");
  copy->SetMainTexture(smoothPicture);
  if (!isFirst) copy->state.blend = BlendMode::Alpha;
  device->TargetWindow(picture);
  device->DrawMesh(*blitQuad, 0, Mat4(1), *copy);
}

Bitmap Graphics::ReadWindow(PixelRect area) {
  device->TargetWindow(area);
  Bitmap picture = device->Read();
  for (Pixel& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

void Graphics::Finish() { glFinish(); }

void Graphics::Clear(Color color) {
  if (!activeTarget_) return;
  device->Target(*activeTarget_);
  device->Clear(color);
}

void Graphics::DrawMeshNow(const Mesh& mesh, const Mat4& localToWorld, const Material& material,
                           int subMesh) {
  if (!activeTarget_) return;
  device->Target(*activeTarget_);
  device->DrawMesh(mesh, subMesh, localToWorld, material);
}

void Graphics::Blit(const RenderTexture& target, const Material& material) {
  device->Target(target);
  device->DrawMesh(*blitQuad, 0, Mat4(1), material);
}

Bitmap Graphics::ReadPixels(const RenderTexture& source) {
  device->Target(source);
  return device->Read();
}

RenderTexturePtr Graphics::GetTemporary(const RenderTextureDescriptor& descriptor) {
  const auto free = std::ranges::find_if(temporaries, [&](const RenderTexturePtr& texture) {
    return texture.use_count() == 1 && texture->descriptor() == descriptor;
  });
  return free != temporaries.end() ? *free
                                   : temporaries.emplace_back(std::make_shared<RenderTexture>(descriptor));
}

}  // namespace rivetta
