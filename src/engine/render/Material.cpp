/*
 * Keeps a material's named values in one short list and builds the ready-made materials by filling
 * in that list and the drawing state. The typed getters and setters all end in `Get` and `Set`,
 * which search the list by name, so a name occurs once at most. `ShaderDefines` and `Fingerprint`
 * walk the same list in the order in which the names were first set.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/AssetPath.h"
#include "engine/render/pipeline/Fingerprint.h"

namespace rivetta {
namespace {

// Scale 1 and offset 0. It has to be passed as the fallback, because `GetVector` by itself answers
// zeros, and a scale of 0 would shrink the whole texture to one point.
constexpr Vec4 wholeTexture{1, 1, 0, 0};

}  // namespace

MaterialPtr Material::Unlit(TexturePtr texture, BlendMode blend) {
  auto material = std::make_shared<Material>();
  material->SetMainTexture(std::move(texture));
  material->state.blend = blend;
  return material;
}

MaterialPtr Material::Stencil(StencilMode mode, int value, TexturePtr texture) {
  MaterialPtr material = Unlit(std::move(texture));
  material->state.stencil = mode;
  material->state.writesColor = mode != StencilMode::Write;
  material->SetInt(property::stencil, value);
  return material;
}

MaterialPtr Material::Solid(Color color, std::string_view shader) {
  auto material = std::make_shared<Material>();
  material->shader = shader;
  // Fields not named here keep the defaults of `RenderState`, so the depth test stays on.
  material->state = {.blend = BlendMode::Opaque, .cull = CullMode::Back, .writesDepth = true};
  material->renderQueue = opaqueQueue;
  material->SetColor(color);
  return material;
}

MaterialPtr Material::Pass(std::string_view shader) {
  auto material = std::make_shared<Material>();
  material->shader = shader;
  material->state = {.blend = BlendMode::Opaque, .testsDepth = false};
  return material;
}

bool Material::ShaderExists(std::string_view shader) {
  // With an error code the check answers false where it would otherwise throw. Only the file's
  // presence is tested, not whether the shader compiles.
  std::error_code unreadable;
  return std::filesystem::is_regular_file(AssetPath("shaders") / (std::string(shader) + ".glsl"), unreadable);
}

// `testsDepth` is left as it was: with its default, opaque things in front still hide the
// material.
void Material::MakeTransparent() {
  state.blend = BlendMode::Alpha;
  state.writesDepth = false;
  renderQueue = transparentQueue;
}

template <class T>
T Material::Get(std::string_view property, T fallback) const {
  for (const auto& [propertyName, value] : properties) {
    // The kind must match as well as the name. Asking for a number where a vector is stored gives
    // the fallback, and `std::get` is reached only when it cannot throw.
    if (propertyName == property && std::holds_alternative<T>(value)) return std::get<T>(value);
  }
  return fallback;
}

// A new value may be of another kind than the old one, which it then replaces. The entry keeps its
// place in the list.
void Material::Set(std::string_view property, Value value) {
  for (auto& [propertyName, stored] : properties) {
    if (propertyName != property) continue;
    stored = std::move(value);
    return;
  }
  properties.emplace_back(property, std::move(value));
}

// Also true for a texture that was set to null, as `Unlit` does when given none; `ShaderDefines`
// leaves such an entry out.
bool Material::HasProperty(std::string_view property) const {
  return std::ranges::any_of(properties, [&](const auto& entry) { return entry.first == property; });
}

float Material::GetFloat(std::string_view property, float fallback) const { return Get(property, fallback); }

// Integers are stored as floats, so they are exact up to 16777216 either way from zero. A fraction
// is cut off towards zero: 2.9 gives 2.
int Material::GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }

Vec4 Material::GetVector(std::string_view property, Vec4 fallback) const { return Get(property, fallback); }

Color Material::GetColor(std::string_view property) const {
  const Vec4 value = GetVector(property, Vec4(1));
  return {value.x, value.y, value.z, value.w};
}

TexturePtr Material::GetTexture(std::string_view property) const {
  return Get<TexturePtr>(property, nullptr);
}

void Material::SetFloat(std::string_view property, float value) { Set(property, value); }

void Material::SetInt(std::string_view property, int value) { Set(property, static_cast<float>(value)); }

void Material::SetVector(std::string_view property, Vec4 value) { Set(property, value); }

void Material::SetColor(std::string_view property, Color value) {
  Set(property, Vec4(value.r, value.g, value.b, value.a));
}

void Material::SetTexture(std::string_view property, TexturePtr value) { Set(property, std::move(value)); }

Vec4 Material::mainTextureTransform() const {
  return GetVector(property::mainTextureTransform, wholeTexture);
}

Vec2 Material::mainTextureScale() const { return Vec2(mainTextureTransform()); }

// Scale and offset share one vector, so each setter reads the other half back first. On a material
// without a transform, a scale of (2, 2) stores (2, 2, 0, 0).
void Material::SetMainTextureScale(Vec2 scale) {
  SetVector(property::mainTextureTransform, Vec4(scale, mainTextureOffset()));
}

Vec2 Material::mainTextureOffset() const {
  const Vec4 transform = mainTextureTransform();
  return {transform.z, transform.w};
}

void Material::SetMainTextureOffset(Vec2 offset) {
  SetVector(property::mainTextureTransform, Vec4(mainTextureScale(), offset));
}

std::string Material::ShaderDefines() const {
  std::string defines;
  for (const auto& [property, value] : properties) {
    const auto* texture = std::get_if<TexturePtr>(&value);
    // The name brings its own underscore: "_MainTex" gives `#define HAS_MainTex`.
    if (texture && *texture) defines += "#define HAS" + property + "\n";
  }
  return defines;
}

uint64_t Material::Fingerprint() const {
  rivetta::Fingerprint fingerprint;
  fingerprint.AddBytes(shader.data(), shader.size());
  fingerprint << state.blend << state.cull << state.stencil << state.testsDepth << state.writesDepth
              << state.writesColor << renderQueue;
  for (const auto& [property, value] : properties) {
    // One byte more than the name: the zero that ends every `std::string`, which marks where the
    // name stops and the value begins.
    fingerprint.AddBytes(property.data(), property.size() + 1);
    // The index of the kind goes in first, so that values of different kinds are told apart even
    // where their bytes agree.
    fingerprint << value.index();
    if (const auto* texture = std::get_if<TexturePtr>(&value)) {
      fingerprint << texture->get();
    } else if (const auto* number = std::get_if<float>(&value)) {
      fingerprint << *number;
    } else {
      fingerprint << std::get<Vec4>(value);
    }
  }
  return fingerprint.value();
}

}  // namespace rivetta
