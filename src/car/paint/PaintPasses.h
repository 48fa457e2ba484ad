// The five passes of painting into a texture, whose shaders are in assets/shaders/NXPaintableTexture. Each
// has one material, which lasts for the run.
#pragma once

#include <string_view>
#include <utility>

#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace rivetta {

namespace NXPaintableShader {

inline constexpr std::string_view channel = "_Channel";
inline constexpr std::string_view position = "_Position";
inline constexpr std::string_view brushSize = "_BrushSize";
inline constexpr std::string_view brushHardness = "_BrushHardness";
inline constexpr std::string_view color = "_Color";
inline constexpr std::string_view texture = "_Texture";
inline constexpr std::string_view mainTex = "_MainTex";
inline constexpr std::string_view islandMap = "_IlsandMap";
inline constexpr std::string_view texelSize = "_TexelSize";

// Throws std::runtime_error when there is no such shader.
std::string_view Load(std::string_view shaderName);
inline MaterialPtr Build(std::string_view shader) { return Material::Pass(shader); }
// Selects one of four channels, or none.
Vec4 IndexToVector(int index);

}  // namespace NXPaintableShader

// Lends a texture to a pass for one scope. A pass that kept it would keep it from being released.
class PassTexture {
 public:
  PassTexture(Material& pass, std::string_view property, TexturePtr texture)
      : pass(pass), property(property) {
    pass.SetTexture(property, std::move(texture));
  }
  PassTexture(const PassTexture&) = delete;
  PassTexture& operator=(const PassTexture&) = delete;
  ~PassTexture() { pass.SetTexture(property, nullptr); }

 private:
  Material& pass;
  std::string_view property;
};

// Colours the texels whose surface points lie inside a sphere.
struct NXPSphereCommand {
  struct Params {
    Vec3 worldPosition{};
    Color brushColor;
    float brushSize = 0;      // the radius
    float brushHardness = 0;  // 1 leaves no soft rim

    void SetToMaterial(Material& material) const;
  };

  static Material& sharedMaterial();
};

// Copies a texture, tinted.
struct NXClearCommand {
  static Material& sharedMaterial();
};

// Marks what the meshes cover in green, and the paint there in red.
struct NXCountCommand {
  static Material& sharedMaterial();
  // Null leaves `texture` as it is.
  static void CopyToTexture(Bitmap& texture, const RenderTexture* renderTexture);
};

// Spreads paint beyond the borders of the UV islands, so that no seams show.
struct NXFixIslandEdges {
  static Material& sharedMaterial();
};

// Colours what the meshes cover.
struct NXMarkIslands {
  static Material& sharedMaterial();
};

namespace NXGraphics {
void CopyTexture(const RenderTexturePtr& from, const RenderTexture& to);
}

namespace BufferTexture {
// A copy in one of the engine's temporaries.
RenderTexturePtr CopyToBuffer(const RenderTexturePtr& source);
inline void ReleaseBuffer(RenderTexturePtr& buffer) { buffer.reset(); }
}  // namespace BufferTexture

}  // namespace rivetta
