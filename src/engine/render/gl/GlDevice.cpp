/*
 * Draws camera views and single meshes with OpenGL on the current target. DrawView gathers the
 * camera and its lights into a Scene, uploads the streamed vertices once, then goes batch by
 * batch: choose a program, set its uniforms, set the state, issue the triangles. A target must be
 * chosen first, since clearing, reading and clipping rest on the viewport stored with it. Programs
 * are built on first use and kept by shader and defines.
 */
#include "engine/render/gl/GlDevice.h"

#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/pipeline/RenderFrame.h"
#include "engine/scene/GameObject.h"

namespace rivetta {
namespace {

void Enable(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

std::string Define(std::string_view name, bool defined) {
  return defined ? fmt::format("#define {}\n", name) : "";
}

// The factors expect colours already multiplied by their alpha: white at alpha 0.5 arrives as 0.5,
// and Alpha gives 0.5 + 0.5 * target. Additive and Multiply leave the target's alpha as it was,
// while Erase scales colour and alpha alike.
void SetBlend(BlendMode mode) {
  Enable(GL_BLEND, mode != BlendMode::Opaque);
  switch (mode) {
    case BlendMode::Alpha: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Additive: glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE); break;
    case BlendMode::Multiply:
      glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
      break;
    case BlendMode::Erase: glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Opaque: break;
  }
}

// Write alone changes the buffer, and only where a fragment also passes the depth test. Equal and
// NotEqual compare with what is already there.
void SetStencil(StencilMode mode, int value) {
  Enable(GL_STENCIL_TEST, mode != StencilMode::Off);
  const GLenum test = mode == StencilMode::Equal      ? GL_EQUAL
                      : mode == StencilMode::NotEqual ? GL_NOTEQUAL
                                                      : GL_ALWAYS;
  glStencilFunc(test, value, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, mode == StencilMode::Write ? GL_REPLACE : GL_KEEP);
}

void SetScissor(PixelRect area) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, area.y, area.width, area.height);
}

// With an index buffer bound, the last argument is an offset in bytes rather than a pointer: first
// index 6 becomes 24.
void DrawTriangles(uint32_t firstIndex, size_t indexCount) {
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
}

// The fourth component tells the kinds apart: 0 marks a direction against the light's forward,
// anything else a position with the inverse square of its range. A range of 10 gives 0.01, and the
// floor keeps a range of 0 from dividing by zero.
Vec4 LightVector(const Light& light) {
  if (light.type == LightType::Directional) return {-light.gameObject().forward(), 0};
  return {light.gameObject().position(), 1 / std::max(light.range * light.range, 1e-6f)};
}

// Unlike the inverse transpose, this exists for a scale of 0 too.
glm::mat3 NormalMatrix(const glm::mat3& model) {
  // The cofactors are the inverse transpose times the determinant, so its sign is multiplied back
  // in; without that, a mirrored model's normals would point inwards. Lengths are not kept: a
  // scale of (2, 1, 1) gives a diagonal of (1, 2, 2).
  const glm::mat3 cofactors(glm::cross(model[1], model[2]), glm::cross(model[2], model[0]),
                            glm::cross(model[0], model[1]));
  return cofactors * Sign(glm::determinant(model));
}

}  // namespace

void GlDevice::TargetWindow(PixelRect area) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  SetViewport(area);
}

void GlDevice::Target(const RenderTexture& texture) {
  texture.NoteDrawnInto();
  resources.BindTarget(texture);
  SetViewport({0, 0, texture.width(), texture.height()});
}

void GlDevice::SetViewport(PixelRect area) {
  viewport = area;
  glViewport(area.x, area.y, area.width, area.height);
}

void GlDevice::Clear(Color color) {
  ClearDepthAndStencil();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // An area away from the corner leaves margins, so the whole target turns black first and the
  // scissor then confines the colour to the viewport. The scissor stays on until a later call sets
  // it.
  if (viewport.x > 0 || viewport.y > 0) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SetScissor(viewport);
  }
  // Targets hold premultiplied colour: red at alpha 0.5 is cleared to (0.5, 0, 0, 0.5).
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// glClear obeys the scissor and the depth mask, so what the last draw left in them is undone
// first.
void GlDevice::ClearDepthAndStencil() {
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// OpenGL delivers the bottom row first. The area is the viewport of the last target.
Bitmap GlDevice::Read() {
  Bitmap bitmap(viewport.width, viewport.height);
  glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  return bitmap;
}

void GlDevice::DrawView(const CameraView& view, const RenderSettings& settings) {
  const Camera& camera = view.camera();
  // An orthographic camera makes the scene flat, which turns off culling and depth testing in
  // SetState and lets SetClip cut.
  Scene scene{camera.viewProjection(), camera.gameObject().position(), camera.orthographic, settings};
  // Both lists grow together, since entry i of each describes the same light; their length becomes
  // LIGHT_COUNT.
  for (const Light* light : view.lights) {
    scene.lightVectors.push_back(LightVector(*light));
    scene.lightColors.push_back(Rgb(light->color) * light->intensity);
  }
  resources.UploadStream(view.list.vertices(), view.batcher.indices());
  for (const Batch& batch : view.batcher.batches()) {
    if (batch.first().mesh) {
      DrawMesh(batch.first(), scene);
    } else {
      DrawStreamed(batch, scene);
    }
  }
}

void GlDevice::Keep(const CameraView& view) {
  for (const DrawList::Item& item : view.list.items()) {
    resources.Keep(item.pass.page);
    if (item.pass.customMaterial) {
      item.pass.customMaterial->ForEachTexture([this](const Texture& texture) { resources.Keep(&texture); });
    }
  }
}

void GlDevice::DrawViewInto(const RenderTexture& texture, Color background, const CameraView& view,
                            const RenderSettings& settings) {
  Target(texture);
  // BindSamples leaves its own framebuffer bound, so the clear and the view land in the samples,
  // under the viewport that Target has just set.
  const GlMultisampleBuffer* samples = view.camera().smoothsEdges ? &resources.BindSamples(texture) : nullptr;
  Clear(background);
  DrawView(view, settings);
  if (!samples) return;
  // Resolve writes to the framebuffer bound for drawing, so the texture's has to be bound again
  // first.
  Target(texture);
  samples->Resolve();
}

void GlDevice::Shrink(PixelRect area, const RenderTexture& target) { Blit(0, area, target); }

void GlDevice::Shrink(const RenderTexture& source, const RenderTexture& target) {
  Blit(resources.BindTarget(source), {0, 0, source.width(), source.height()}, target);
}

void GlDevice::Blit(GLuint source, PixelRect area, const RenderTexture& target) {
  Target(target);
  // Target binds its framebuffer for reading as well as drawing, so the source can be bound for
  // reading only after it.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(area.x, area.y, area.x + area.width, area.y + area.height, 0, 0, target.width(),
                    target.height(), GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void GlDevice::DrawStreamed(const Batch& batch, const Scene& scene) {
  // A copy, since the blend mode may change below and the batch is const.
  DrawList::Pass pass = batch.first().pass;
  if (pass.customMaterial) {
    if (!UseMaterial(*pass.customMaterial, pass.page, Mat4(1), scene)) return;
  } else {
    const std::string defines = Define("TEXTURED", pass.page) + Define("ADJUSTS_COLOR", batch.adjustsColor) +
                                Define("CUTS_OUT", pass.state.stencil == StencilMode::Write);
    if (!UseProgram(pass.isField ? "Text" : Material::spriteShader, defines, scene)) return;
    // Unblended, a backdrop also spares a software rasteriser everything that it covers.
    const bool covers = resources.Bind(pass.page).isOpaque && !batch.isTranslucent;
    // Where the source's alpha is 1, Alpha blending gives source + 0 * target, so turning it off
    // leaves the result the same.
    if (covers && pass.state.blend == BlendMode::Alpha) pass.state.blend = BlendMode::Opaque;
  }
  SetState(pass, scene);
  glFrontFace(GL_CW);
  resources.BindStream();
  DrawTriangles(batch.firstIndex, batch.indexCount);
}

void GlDevice::DrawMesh(const Mesh& mesh, int subMesh, const Mat4& localToWorld, const Material& material) {
  if (!mesh.IsDrawable(subMesh)) return;
  const DrawList::Pass pass{
      .customMaterial = &material, .state = material.state, .stencil = material.GetInt(property::stencil)};
  // The default Scene has an identity view projection and no lights. It is not flat, so culling
  // and depth testing follow the material.
  DrawMesh({.pass = pass, .mesh = &mesh, .subMesh = subMesh, .meshTransform = localToWorld}, Scene{});
}

void GlDevice::DrawMesh(const DrawList::Item& item, const Scene& scene) {
  const Material& material = *item.pass.customMaterial;
  if (!UseMaterial(material, material.mainTexture().get(), item.meshTransform, scene)) return;
  SetState(item.pass, scene);
  // A negative determinant, as from a scale of (-1, 1, 1), reverses the winding on screen. The
  // front face is reversed with it, so that culling still drops the same side of the mesh.
  glFrontFace(glm::determinant(item.meshTransform) < 0 ? GL_CCW : GL_CW);
  // Binding may upload the mesh, which fills `firstIndices`, so it comes before they are read.
  const GpuMesh& gpu = resources.Bind(*item.mesh);
  DrawTriangles(gpu.firstIndices[item.subMesh], item.mesh->triangles(item.subMesh).size());
}

const GlProgram* GlDevice::UseProgram(std::string_view shader, const std::string& defines,
                                      const Scene& scene) {
  // Builds the program in place, as it cannot be copied, and only for a new key. A failed one
  // stays in the map too, so its error is logged once rather than at every draw.
  const GlProgram& program =
      programs.try_emplace({std::string(shader), defines}, shader, defines).first->second;
  if (!program.isValid()) return nullptr;
  program.Use();
  glUniformMatrix4fv(program.Location("uViewProjection"), 1, GL_FALSE, &scene.viewProjection[0].x);
  return &program;
}

bool GlDevice::UseMaterial(const Material& material, const Texture* mainTexture, const Mat4& model,
                           const Scene& scene) {
  const RenderSettings& settings = scene.settings;
  const auto lightCount = static_cast<GLsizei>(scene.lightVectors.size());
  // These defines are part of the program's key, so another number of lights or another fog mode
  // selects, and may first compile, a different program. Fog that is off becomes mode 0.
  const std::string defines =
      fmt::format("{}#define LIGHT_COUNT {}\n#define FOG_MODE {}\n", Define("TEXTURED", mainTexture),
                  lightCount, settings.fog ? static_cast<int>(settings.fogMode) : 0);
  const GlProgram* program = UseProgram(material.shader, defines + material.ShaderDefines(), scene);
  if (!program) return false;

  const auto set = [&](std::string_view name, Vec3 value) {
    glUniform3fv(program->Location(name), 1, &value.x);
  };
  // The floor keeps equal distances from dividing by zero. Fog from 10 to 60 sends 1 / 50 = 0.02.
  const float fogDepth = std::max(settings.fogEndDistance - settings.fogStartDistance, 1e-3f);
  set("uCameraPosition", scene.cameraPosition);
  set("uAmbientSky", Rgb(settings.ambientSky));
  set("uAmbientGround", Rgb(settings.ambientGround));
  set("uFogColor", Rgb(settings.fogColor));
  set("uFog", {settings.fogStartDistance, 1 / fogDepth, settings.fogDensity});
  // Without lights there is no first element to take the address of.
  if (lightCount > 0) {
    glUniform4fv(program->Location("uLightVector"), lightCount, &scene.lightVectors[0].x);
    glUniform3fv(program->Location("uLightColor"), lightCount, &scene.lightColors[0].x);
  }
  const glm::mat3 normalMatrix = NormalMatrix(model);
  glUniformMatrix4fv(program->Location("uModel"), 1, GL_FALSE, &model[0].x);
  glUniformMatrix3fv(program->Location("uNormalMatrix"), 1, GL_FALSE, &normalMatrix[0].x);
  program->SetProperties(material, mainTexture, resources);
  return true;
}

void GlDevice::SetState(const DrawList::Pass& pass, const Scene& scene) {
  const RenderState& state = pass.state;
  SetBlend(state.blend);
  SetStencil(state.stencil, pass.stencil);
  SetClip(pass.clip, scene);
  glColorMask(state.writesColor, state.writesColor, state.writesColor, state.writesColor);
  Enable(GL_CULL_FACE, !scene.isFlat && state.cull != CullMode::Off);
  glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  // OpenGL writes depth only while the test is enabled, so a pass that writes without testing
  // enables it too and lets everything through with GL_ALWAYS.
  Enable(GL_DEPTH_TEST, !scene.isFlat && (state.testsDepth || state.writesDepth));
  glDepthFunc(state.testsDepth ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(state.writesDepth);
}

void GlDevice::SetClip(const std::optional<Rect>& clip, const Scene& scene) {
  // A world rectangle is cut by a screen rectangle only under a flat camera; for others the clip
  // is ignored.
  if (!clip || !scene.isFlat) return glDisable(GL_SCISSOR_TEST);
  // Maps -1..1 to 0..1 of the viewport, clamped so that a clip reaching off screen ends at its
  // edge. In a viewport 800 wide, 0.5 becomes 0.75 and then pixel 600.
  const auto toPixel = [&](Vec2 world) {
    const Vec2 fraction =
        glm::clamp(Vec2(TransformPoint(scene.viewProjection, {world, 0})) * 0.5f + 0.5f, 0.0f, 1.0f);
    return glm::ivec2(glm::round(fraction * Vec2(viewport.width, viewport.height)));
  };
  // The projection may swap the corners, so the lower one is picked anew and the size taken as an
  // absolute difference.
  const glm::ivec2 corner = glm::min(toPixel(clip->min()), toPixel(clip->max()));
  const glm::ivec2 size = glm::abs(toPixel(clip->max()) - toPixel(clip->min()));
  SetScissor({viewport.x + corner.x, viewport.y + corner.y, size.x, size.y});
}

}  // namespace rivetta
