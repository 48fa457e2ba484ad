/*
 * Gives each painting pass its material and copies one texture into another. Each `sharedMaterial`
 * goes through `PassMaterial`, which fills one of five per-run slots on first use. The material is
 * shared by its callers, so a property set for one draw stays for the next unless it is set again.
 * `CopyToBuffer` gets a temporary and has `CopyTexture` blit into it through the clear pass.
 */
#include "car/paint/PaintPasses.h"

#include <stdexcept>
#include <string>

#include "app/singletons/PerRun.h"
#include "engine/Engine.h"
#include "engine/render/Graphics.h"

namespace rivetta {

namespace {

PerRun<MaterialPtr> spherePass, clearPass, countPass, edgesPass, islandsPass;

Material& PassMaterial(PerRun<MaterialPtr>& kept, std::string_view shaderName) {
  // `Load` throws before the slot is assigned, so a missing shader leaves it empty and the next
  // call tries again.
  if (!*kept) *kept = NXPaintableShader::Build(NXPaintableShader::Load(shaderName));
  return **kept;
}

}  // namespace

std::string_view NXPaintableShader::Load(std::string_view shaderName) {
  if (Material::ShaderExists(shaderName)) return shaderName;
  throw std::runtime_error("Failed to find shader called: " + std::string(shaderName));
}

Vec4 NXPaintableShader::IndexToVector(int index) {
  // Comparisons turn into 1 or 0: index 2 gives (0, 0, 1, 0), while -1 or 4 gives four zeros.
  return Vec4(index == 0, index == 1, index == 2, index == 3);
}

void NXPSphereCommand::Params::SetToMaterial(Material& material) const {
  material.SetVector(NXPaintableShader::position, {worldPosition, 0});
  material.SetFloat(NXPaintableShader::brushSize, brushSize);
  material.SetFloat(NXPaintableShader::brushHardness, brushHardness);
  material.SetColor(NXPaintableShader::color, brushColor);
}

Material& NXPSphereCommand::sharedMaterial() { return PassMaterial(spherePass, "NXPaintableTexture/Sphere"); }

Material& NXClearCommand::sharedMaterial() { return PassMaterial(clearPass, "NXPaintableTexture/Clear"); }

Material& NXCountCommand::sharedMaterial() { return PassMaterial(countPass, "NXPaintableTexture/Count"); }

Material& NXFixIslandEdges::sharedMaterial() {
  return PassMaterial(edgesPass, "NXPaintableTexture/FixIslandEdges");
}

Material& NXMarkIslands::sharedMaterial() {
  return PassMaterial(islandsPass, "NXPaintableTexture/MarkIslands");
}

void NXCountCommand::CopyToTexture(Bitmap& texture, const RenderTexture* renderTexture) {
  if (renderTexture) texture = Engine::current().graphics().ReadPixels(*renderTexture);
}

void NXGraphics::CopyTexture(const RenderTexturePtr& from, const RenderTexture& to) {
  Material& pass = NXClearCommand::sharedMaterial();
  // White leaves the copy untinted. The colour has to be set each time, since an earlier clear may
  // have left its own.
  pass.SetColor(NXPaintableShader::color, colors::white);
  // Needs a name: an unnamed temporary would unbind the texture before the blit.
  const PassTexture source(pass, NXPaintableShader::texture, from);
  Engine::current().graphics().Blit(to, pass);
}

RenderTexturePtr BufferTexture::CopyToBuffer(const RenderTexturePtr& source) {
  RenderTexturePtr buffer = Engine::current().graphics().GetTemporary(source->descriptor());
  NXGraphics::CopyTexture(source, *buffer);
  return buffer;
}

}  // namespace rivetta
