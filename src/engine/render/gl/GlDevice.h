// Turns batches and meshes into OpenGL calls on the current target. Every draw sets all the state that it
// depends on, so nothing leaks from one to the next.
//
// A custom shader is compiled with TEXTURED defined when its material has a main texture, and with
// LIGHT_COUNT and FOG_MODE as the camera needs.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/lighting/RenderSettings.h"

namespace rivetta {

struct Batch;
struct CameraView;

class GlDevice {
 public:
  void TargetWindow(PixelRect area);
  void Target(const RenderTexture& texture);

  // Clears depth and stencil too. On the window, what lies outside its area turns black.
  void Clear(Color color);
  void ClearDepthAndStencil();
  Bitmap Read();

  void DrawView(const CameraView& view, const RenderSettings& settings);
  // Replaces all of the texture, and leaves it the target.
  void DrawViewInto(const RenderTexture& texture, Color background, const CameraView& view,
                    const RenderSettings& settings);
  void DrawMesh(const Mesh& mesh, int subMesh, const Mat4& localToWorld, const Material& material);
  // Scales `area` of the window, or all of `source`, into all of `target`, filtered. Halving each time
  // averages every two by two pixels.
  void Shrink(PixelRect area, const RenderTexture& target);
  void Shrink(const RenderTexture& source, const RenderTexture& target);
  // What the view would draw counts as drawn, for a picture of it that is kept.
  void Keep(const CameraView& view);
  void DropUnused() { resources.DropUnused(); }
  size_t TakeTextureTurnover() { return resources.TakeTurnover(); }

 private:
  // What stays the same for all that one camera draws. By default there is no camera.
  struct Scene {
    Mat4 viewProjection{1};
    Vec3 cameraPosition{};
    bool isFlat = false;
    RenderSettings settings;
    std::vector<Vec4> lightVectors;
    std::vector<Vec3> lightColors;
  };

  void SetViewport(PixelRect area);
  void Blit(GLuint source, PixelRect area, const RenderTexture& target);
  void DrawStreamed(const Batch& batch, const Scene& scene);
  void DrawMesh(const DrawList::Item& item, const Scene& scene);
  // These answer false, or null, for a shader that does not work.
  const GlProgram* UseProgram(std::string_view shader, const std::string& defines, const Scene& scene);
  bool UseMaterial(const Material& material, const Texture* mainTexture, const Mat4& model,
                   const Scene& scene);
  void SetState(const DrawList::Pass& pass, const Scene& scene);
  void SetClip(const std::optional<Rect>& clip, const Scene& scene);

  GlResources resources;
  std::map<std::pair<std::string, std::string>, GlProgram> programs;
  PixelRect viewport;
};

}  // namespace rivetta
