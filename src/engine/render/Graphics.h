// Draws with OpenGL ES 3.0, into the window or a render texture. It needs the window's context for as long as
// it lives; `Engine::current().graphics()` opens both when first asked.
//
// A shader that is missing or does not compile is logged once, and draws nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderTexture.h"

namespace rivetta {

class GlDevice;
class Material;
class Mesh;
class RenderFrame;
struct CameraView;
struct RenderSettings;

class Graphics {
 public:
  Graphics();
  ~Graphics();

  // `picture` is the part of the window that shows screen space. Around it the window shows the picture's
  // own edges, widened, blurred and dimmed, so that a window of another shape has no black bars; as much of
  // `barColor` as its alpha says is mixed in.
  //
  // Answers the fingerprint of what the window is to show; when that is `shown`, the window is left as it
  // is. A view with a texture of its own, such as a smoothed one, draws into it again only when what it
  // shows has changed: a car at rest is drawn once.
  uint64_t DrawFrame(const RenderFrame& frame, const RenderSettings& settings, PixelRect picture,
                     glm::ivec2 windowSize, Color barColor = colors::clear,
                     std::optional<uint64_t> shown = std::nullopt);
  Bitmap ReadWindow(PixelRect area);
  // Objects come and go in bulk when a screen is left, and the next frame then hands their memory back.
  void NoteDestroyedObjects(size_t count) { destroyedObjects += count; }
  // Waits until everything asked for has been drawn.
  void Finish();

  // Immediate drawing. No camera is involved: the shader's `uViewProjection` is the identity.

  // Where `Clear` and `DrawMeshNow` draw; while it is null they do nothing. Nothing else changes it.
  const RenderTexturePtr& activeTarget() const { return activeTarget_; }
  void SetActiveTarget(RenderTexturePtr target) { activeTarget_ = std::move(target); }

  // Also clears depth and stencil.
  void Clear(Color color);
  void DrawMeshNow(const Mesh& mesh, const Mat4& localToWorld, const Material& material, int subMesh = 0);
  // Covers the target with a quad whose `aPosition` runs -1..1 and whose `aUv0` runs 0..1.
  void Blit(const RenderTexture& target, const Material& material);
  // Waits for the drawing to finish.
  Bitmap ReadPixels(const RenderTexture& source);

  // A texture from a pool, holding whatever its last user left. It goes back when the last pointer to it
  // does.
  RenderTexturePtr GetTemporary(const RenderTextureDescriptor& descriptor);

 private:
  void DrawSmoothly(const CameraView& view, const RenderSettings& settings, PixelRect picture, bool isFirst);
  // Unless the target still holds what the view would draw.
  void DrawViewInto(const RenderTexture& target, Color background, const CameraView& view,
                    const RenderSettings& settings);
  void ForgetPicturesNotHeldBy(std::span<const std::unique_ptr<CameraView>> views);
  void SurroundPicture(PixelRect picture, glm::ivec2 windowSize, Color barColor);

  std::unique_ptr<GlDevice> device;
  std::shared_ptr<const Mesh> blitQuad;
  size_t destroyedObjects = 0;
  // What each target that a view drew into holds: the view's fingerprint, and the target's revision after.
  struct HeldPicture {
    uint64_t fingerprint;
    uint64_t revision;
  };
  std::unordered_map<const RenderTexture*, HeldPicture> heldPictures;
  RenderTexturePtr smoothPicture;
  std::vector<RenderTexturePtr> shrunkPictures;  // each half the one before
  std::shared_ptr<Material> surround;
  RenderTexturePtr activeTarget_;
  std::vector<RenderTexturePtr> temporaries;
};

}  // namespace rivetta
