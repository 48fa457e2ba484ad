// The materials of a scene file by name: those of its model as the file adjusts them, and those that it adds.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Material.h"

namespace rivetta {

class Json;
class ReadContext;

class MaterialLibrary {
 public:
  // Changes the model's materials in place. Throws DataError.
  void Read(std::vector<MaterialPtr> modelMaterials, const Json& entries, const ReadContext& at);

  // Null when there is none.
  MaterialPtr Find(std::string_view name) const;

 private:
  void Adjust(Material& material, const Json& entry, const ReadContext& at) const;
  void SetProperty(Material& material, std::string_view property, const Json& value,
                   const ReadContext& at) const;
  TexturePtr FindTexture(std::string_view name, const ReadContext& at) const;

  std::vector<MaterialPtr> materials;
};

}  // namespace rivetta
