// How something is drawn: a shader, its named properties and the fixed drawing state. Copying one is cheap.
//
// The default shader, "Sprite", is unlit and understands the properties named below. Materials that differ
// only in those (the texture's page and the stencil aside) are still drawn in one call. Any other shader is
// assets/shaders/<name>.glsl, whose uniforms are set from the properties of the same names: an unset number
// is 0, an unset texture and an unset "_Color" are white. Shaders write premultiplied alpha.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace rivetta {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

namespace property {
inline constexpr std::string_view color = "_Color";
inline constexpr std::string_view mainTexture = "_MainTex";
inline constexpr std::string_view mainTextureTransform = "_MainTex_ST";   // scale x, y, offset x, y
inline constexpr std::string_view hue = "_ColorHSV_Hue_1";                // degrees; 0 is neutral
inline constexpr std::string_view saturation = "_ColorHSV_Saturation_1";  // 1 is neutral
inline constexpr std::string_view brightness = "_ColorHSV_Brightness_1";  // 1 is neutral
inline constexpr std::string_view stencil = "_Stencil";                   // 0..255
}  // namespace property

// Erase makes the target as transparent as the source is opaque.
enum class BlendMode { Alpha, Additive, Multiply, Opaque, Erase };
enum class CullMode { Off, Back, Front };

// What is done with the "_Stencil" value. Each camera starts with a stencil buffer of zeros.
enum class StencilMode {
  Off,
  Write,     // stores it; the "Sprite" shader does so only where alpha is at least one half
  Equal,     // draws where it is stored; nowhere when the value is 0
  NotEqual,  // draws where it is not stored
};

// Orthographic cameras ignore depth and culling.
struct RenderState {
  BlendMode blend = BlendMode::Alpha;
  CullMode cull = CullMode::Off;
  StencilMode stencil = StencilMode::Off;
  bool testsDepth = true;
  bool writesDepth = false;
  bool writesColor = true;

  bool operator==(const RenderState&) const = default;
};

class Material {
 public:
  static constexpr std::string_view spriteShader = "Sprite";
  // Within one sorting layer and order, lower queues are drawn first.
  static constexpr int opaqueQueue = 2000;
  static constexpr int transparentQueue = 3000;

  std::string name;
  std::string shader{spriteShader};
  RenderState state;
  int renderQueue = transparentQueue;

  static MaterialPtr Unlit(TexturePtr texture = nullptr, BlendMode blend = BlendMode::Alpha);
  // Unlit. With `StencilMode::Write` it draws no colour.
  static MaterialPtr Stencil(StencilMode mode, int value = 1, TexturePtr texture = nullptr);
  // Opaque, back faces culled. "Lit" also takes "_Metallic", "_Smoothness" and "_EmissionColor".
  static MaterialPtr Solid(Color color, std::string_view shader = "Lit");
  // For `Graphics` passes: replaces what is there, with no depth test and no culling.
  static MaterialPtr Pass(std::string_view shader);
  static bool ShaderExists(std::string_view shader);

  MaterialPtr Clone() const { return std::make_shared<Material>(*this); }
  // Blended, drawn after everything opaque, and leaving depth alone.
  void MakeTransparent();

  // Floats and integers are one kind of property; so are colours and vectors.
  bool HasProperty(std::string_view property) const;
  float GetFloat(std::string_view property, float fallback = 0) const;
  int GetInt(std::string_view property) const;
  Vec4 GetVector(std::string_view property, Vec4 fallback = Vec4(0)) const;
  Color GetColor(std::string_view property) const;  // white when unset
  TexturePtr GetTexture(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  void SetInt(std::string_view property, int value);
  void SetVector(std::string_view property, Vec4 value);
  void SetColor(std::string_view property, Color value);
  void SetTexture(std::string_view property, TexturePtr value);

  // What the shader is compiled with: HAS_X for each texture "_X" that is set. A software
  // rasteriser runs both sides of every branch, so this is how a shader skips work.
  std::string ShaderDefines() const;
  // Changes with anything that drawing with it reads, the contents of its textures included.
  uint64_t Fingerprint() const;
  template <class Visit>
  void ForEachTexture(Visit&& visit) const {
    for (const auto& [property, value] : properties) {
      if (const auto* texture = std::get_if<TexturePtr>(&value); texture && *texture) visit(**texture);
    }
  }

  Color color() const { return GetColor(property::color); }
  void SetColor(Color value) { SetColor(property::color, value); }
  TexturePtr mainTexture() const { return GetTexture(property::mainTexture); }
  void SetMainTexture(TexturePtr value) { SetTexture(property::mainTexture, std::move(value)); }
  Vec4 mainTextureTransform() const;
  Vec2 mainTextureScale() const;
  void SetMainTextureScale(Vec2 scale);
  Vec2 mainTextureOffset() const;
  void SetMainTextureOffset(Vec2 offset);

 private:
  using Value = std::variant<float, Vec4, TexturePtr>;

  template <class T>
  T Get(std::string_view property, T fallback) const;
  void Set(std::string_view property, Value value);

  std::vector<std::pair<std::string, Value>> properties;
};

}  // namespace rivetta
