#include "engine/render/Graphics.h"

#include <algorithm>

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

}  // namespace

Graphics::Graphics() : device(std::make_unique<GlDevice>()), blitQuad(ClipSpaceQuad()) {}

Graphics::~Graphics() = default;

void Graphics::DrawFrame(const RenderFrame& frame, const RenderSettings& settings, PixelRect picture) {
  device->DropUnused();
  bool isWindowCleared = false;
  for (const auto& view : frame.views()) {
    const Camera& camera = view->camera();
    if (camera.targetTexture) {
      device->Target(*camera.targetTexture);
      device->Clear(camera.backgroundColor);
    } else {
      device->TargetWindow(picture);
      if (std::exchange(isWindowCleared, true)) {
        device->ClearDepthAndStencil();
      } else {
        device->Clear(camera.backgroundColor.WithAlpha(1));
      }
    }
    device->DrawView(*view, settings);
  }
  if (isWindowCleared) return;
  device->TargetWindow(picture);
  device->Clear(colors::black);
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
