#include "engine/render/Graphics.h"

#include <malloc.h>

#include <algorithm>
#include <span>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/pipeline/Fingerprint.h"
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

// Pictures and objects come and go in bulk when a screen or a room is entered or left, and what they leave
// behind would otherwise stay ours, unused, until the next bulk change.
void GiveBackAfterBulkChange(size_t pictureBytes, size_t destroyedObjects) {
  constexpr size_t bulkBytes = 8 << 20;
  constexpr size_t bulkObjects = 200;
  if (pictureBytes >= bulkBytes || destroyedObjects >= bulkObjects) malloc_trim(0);
}

}  // namespace

Graphics::Graphics() : device(std::make_unique<GlDevice>()), blitQuad(ClipSpaceQuad()) { KeepFreedMemory(); }

Graphics::~Graphics() = default;

uint64_t Graphics::DrawFrame(const RenderFrame& frame, const RenderSettings& settings, PixelRect picture,
                             glm::ivec2 windowSize, Color barColor, std::optional<uint64_t> shown) {
  device->DropUnused();
  GiveBackAfterBulkChange(device->TakeTextureTurnover(), std::exchange(destroyedObjects, 0));
  const auto views = frame.views();
  const auto firstOnScreen =
      std::ranges::find_if(views, [](const auto& view) { return !view->camera().targetTexture; });
  for (const auto& view : std::span(views.begin(), firstOnScreen)) {
    DrawViewInto(*view->camera().targetTexture, view->camera().backgroundColor, *view, settings);
  }

  // Taken after the views above, whose targets those below may show.
  Fingerprint window;
  window << picture.x << picture.y << picture.width << picture.height << windowSize << barColor;
  for (const auto& view : std::span(firstOnScreen, views.end())) window << view->Fingerprint(settings);
  if (window.value() == shown) {
    for (const auto& view : std::span(firstOnScreen, views.end())) device->Keep(*view);
    return window.value();
  }

  device->TargetWindow(picture);
  device->Clear(firstOnScreen == views.end() ? colors::black
                                             : (*firstOnScreen)->camera().backgroundColor.WithAlpha(1));
  // Only the car's view is smoothed, and its buffers are the size of the window, four samples deep: once no
  // view asks for them they are let go, rather than held for the rest of the run.
  if (std::ranges::none_of(views, [](const auto& view) { return view->camera().smoothsEdges; }))
    smoothPicture.reset();
  for (const auto& view : std::span(firstOnScreen, views.end())) {
    const bool isFirst = view == *firstOnScreen;
    if (view->camera().smoothsEdges) {
      DrawSmoothly(*view, settings, picture, isFirst);
    } else {
      if (!isFirst) device->ClearDepthAndStencil();
      device->DrawView(*view, settings);
    }
  }
  SurroundPicture(picture, windowSize, barColor);
  ForgetPicturesNotHeldBy(views);
  return window.value();
}

// So that a texture that has gone leaves nothing behind.
void Graphics::ForgetPicturesNotHeldBy(std::span<const std::unique_ptr<CameraView>> views) {
  std::erase_if(heldPictures, [&](const auto& entry) {
    const RenderTexture* target = entry.first;
    return target != smoothPicture.get() && std::ranges::none_of(views, [target](const auto& view) {
             return view->camera().targetTexture.get() == target;
           });
  });
}

void Graphics::DrawViewInto(const RenderTexture& target, Color background, const CameraView& view,
                            const RenderSettings& settings) {
  Fingerprint wanted;
  wanted << view.Fingerprint(settings) << background;
  const auto held = heldPictures.find(&target);
  if (held != heldPictures.end() && held->second.fingerprint == wanted.value() &&
      held->second.revision == target.contentRevision()) {
    device->Keep(view);
    return;
  }
  device->DrawViewInto(target, background, view, settings);
  heldPictures[&target] = {wanted.value(), target.contentRevision()};
}

// The bars take the picture as it would be if it covered the window, shrunk until a texel spans a good part
// of a bar, so that what they show is a soft glow of the nearest edge rather than a second, cut-off copy.
void Graphics::SurroundPicture(PixelRect picture, glm::ivec2 windowSize, Color barColor) {
  const PixelRect window{0, 0, windowSize.x, windowSize.y};
  if (picture == window || picture.width < 2 || picture.height < 2) return;

  constexpr int smallestHeight = 12;
  glm::ivec2 size{picture.width, picture.height};
  if (shrunkPictures.empty() || shrunkPictures.front()->width() != size.x / 2 ||
      shrunkPictures.front()->height() != size.y / 2) {
    shrunkPictures.clear();
    while (size.y > smallestHeight && size.x > 1) {
      size /= 2;
      shrunkPictures.push_back(std::make_shared<RenderTexture>(RenderTextureDescriptor{size.x, size.y}));
    }
  }
  if (shrunkPictures.empty()) return;
  device->Shrink(picture, *shrunkPictures.front());
  for (size_t step = 1; step < shrunkPictures.size(); ++step)
    device->Shrink(*shrunkPictures[step - 1], *shrunkPictures[step]);

  if (!surround) {
    surround = Material::Pass("Surround");
    surround->SetColor(Color(0.58f, 0.52f, 0.47f));
  }
  surround->SetMainTexture(shrunkPictures.back());
  surround->SetColor("_BarColor", barColor);

  // Where the picture would lie if it covered the window, and so where each bar reads it.
  const Vec2 cover = Vec2(picture.width, picture.height) *
                     std::max(Vec2(windowSize).x / picture.width, Vec2(windowSize).y / picture.height);
  const Vec2 coverCorner = (Vec2(windowSize) - cover) / 2.0f;
  const int right = picture.x + picture.width;
  const int top = picture.y + picture.height;
  struct Bar {
    PixelRect area;
    Vec4 edge;  // as the shader takes it
  };
  const Bar bars[] = {
      {{0, 0, picture.x, windowSize.y}, {-1, 0, 1, picture.x}},
      {{right, 0, windowSize.x - right, windowSize.y}, {1, 0, 0, windowSize.x - right}},
      {{0, 0, windowSize.x, picture.y}, {0, -1, 1, picture.y}},
      {{0, top, windowSize.x, windowSize.y - top}, {0, 1, 0, windowSize.y - top}},
  };
  for (const auto& [bar, edge] : bars) {
    if (bar.width <= 0 || bar.height <= 0) continue;
    const Vec2 scale = Vec2(bar.width, bar.height) / cover;
    const Vec2 offset = (Vec2(bar.x, bar.y) - coverCorner) / cover;
    surround->SetVector(property::mainTextureTransform, {scale, offset});
    surround->SetVector("_Edge", edge);
    device->TargetWindow(bar);
    device->DrawMesh(*blitQuad, 0, Mat4(1), *surround);
  }
}

// The window has one sample a pixel, since more would make every flat frame slower; so this goes by way of a
// texture.
void Graphics::DrawSmoothly(const CameraView& view, const RenderSettings& settings, PixelRect picture,
                            bool isFirst) {
  const RenderTextureDescriptor wanted{picture.width, picture.height};
  if (!smoothPicture || smoothPicture->descriptor() != wanted)
    smoothPicture = std::make_shared<RenderTexture>(wanted);
  DrawViewInto(*smoothPicture, isFirst ? view.camera().backgroundColor.WithAlpha(1) : colors::clear, view,
               settings);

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
