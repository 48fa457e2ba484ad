/*
 * Collects a model's materials, adjusts them as the scene file's entries say, and adds those that
 * only the file has. Read first applies the "*" entry to the model's lit materials, then goes
 * through the named entries in order, each of which may start as a copy of a base. Adjust sends
 * keys with a leading underscore to SetProperty and the others to SetState. The library shares its
 * materials with the model, so a change here shows wherever the model uses them.
 */
#include "car/format/MaterialLibrary.h"

#include <algorithm>
#include <utility>

#include "engine/data/Records.h"

namespace rivetta {
namespace {

constexpr std::string_view everyLitMaterial = "*";

template <class T>
T ReadAs(const Json& json, const ReadContext& at) {
  T value{};
  ReadValue(json, value, at);
  return value;
}

void SetState(Material& material, std::string_view key, const Json& value, const ReadContext& at) {
  if (key == "shader") {
    material.shader = ReadAs<std::string>(value, at);
    const bool leavesFolder =
        material.shader.starts_with('/') || material.shader.find("..") != std::string::npos;
    if (leavesFolder || !Material::ShaderExists(material.shader)) at.Fail("no such shader");
  } else if (key == "transparent" || key == "additive") {
    // False leaves the material as it is.
    if (!ReadAs<bool>(value, at)) return;
    // An additive material is a transparent one with another blend mode, so the blend is set after
    // MakeTransparent.
    material.MakeTransparent();
    if (key == "additive") material.state.blend = BlendMode::Additive;
  } else if (key == "doubleSided") {
    material.state.cull = ReadAs<bool>(value, at) ? CullMode::Off : CullMode::Back;
  } else if (key == "renderQueue") {
    material.renderQueue = ReadAs<int>(value, at);
  } else {
    at.Fail("no such field");
  }
}

}  // namespace

void MaterialLibrary::Read(std::vector<MaterialPtr> modelMaterials, const Json& entries,
                           const ReadContext& at) {
  materials = std::move(modelMaterials);
  const Json* common = entries.Find(everyLitMaterial);
  for (const MaterialPtr& material : materials) {
    // Gives the main texture this name too, so that entries can refer to it as
    // "paint._AlbedoTexture". A texture already there stays.
    if (!material->GetTexture("_AlbedoTexture"))
      material->SetTexture("_AlbedoTexture", material->mainTexture());
    // Comes before the named entries, so that they win over the common settings. Materials that
    // the file adds don't exist yet and don't get these settings.
    if (common && material->shader != Material::spriteShader)
      Adjust(*material, *common, at.Member(everyLitMaterial));
  }
  if (entries.isNull()) return;

  for (const auto& [name, entry] : at.ExpectObject(entries)) {
    if (name == everyLitMaterial) continue;
    const ReadContext here = at.Member(name);
    // The list holds pointers, so adding to it doesn't move the materials themselves.
    if (!Find(name)) materials.emplace_back(Material::Solid(colors::white))->name = name;
    Material& material = *Find(name);
    if (const Json* baseName = entry.Find("base")) {
      // Finds the base as it is by now: a base that the file adds has to come earlier, and one
      // adjusted later is copied without those changes.
      const MaterialPtr base = Find(ReadAs<std::string>(*baseName, here.Member("base")));
      if (!base) here.Member("base").Fail("no such material");
      material = *base;
      // The assignment above copied the base's name as well. Without this line, Find would no
      // longer find the entry's own material.
      material.name = name;
    }
    Adjust(material, entry, here);
  }
}

MaterialPtr MaterialLibrary::Find(std::string_view name) const {
  const auto found = std::ranges::find(materials, name, &Material::name);
  return found == materials.end() ? nullptr : *found;
}

void MaterialLibrary::Adjust(Material& material, const Json& entry, const ReadContext& at) const {
  for (const auto& [key, value] : at.ExpectObject(entry)) {
    if (key.starts_with('_')) {
      SetProperty(material, key, value, at.Member(key));
    } else if (key != "base") {
      SetState(material, key, value, at.Member(key));
    }
  }
}

void MaterialLibrary::SetProperty(Material& material, std::string_view property, const Json& value,
                                  const ReadContext& at) const {
  if (value.number()) return material.SetFloat(property, ReadAs<float>(value, at));
  if (value.isNull()) return material.SetTexture(property, nullptr);
  // Text is a texture's name unless it starts with '#', which leaves it to be read as a color
  // below.
  if (value.text() && !value.text()->starts_with('#')) {
    return material.SetTexture(property, FindTexture(*value.text(), at));
  }
  material.SetColor(property, ReadAs<Color>(value, at));
}

TexturePtr MaterialLibrary::FindTexture(std::string_view name, const ReadContext& at) const {
  // "paint._BumpMap" means the texture that the material "paint" has as "_BumpMap"; the underscore
  // belongs to the property. When no material has the part before the dot as its name, the whole
  // text is looked up as a texture.
  const std::size_t dot = name.rfind("._");
  const MaterialPtr owner = dot == name.npos ? nullptr : Find(name.substr(0, dot));
  const TexturePtr texture = owner ? owner->GetTexture(name.substr(dot + 1)) : Texture::Find(name);
  if (!texture) at.Fail("no such texture");
  return texture;
}

}  // namespace rivetta
