// Draws a cloth as a textured mesh, and owns a chip's colour look: its texture, shadow, tint and
// sorting. Without a mesh renderer on its object, whatever would change the material does nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "match3/model/ItemColor.h"

namespace rivetta {
class Material;
class Mesh;
class MeshRenderer;
class SpriteRenderer;
class Texture;
struct Sprite;
}  // namespace rivetta

namespace rivetta::NXCloth {
class SquareCloth;
}

namespace rivetta::NXMatch3 {

class SquareClothRenderer final : public Component {
 public:
  struct ClothTexture {
    ItemColor itemColor = ItemColor::Red;
    std::shared_ptr<const Texture> texture;
  };

  struct ShadowSprite {
    ItemColor itemColor = ItemColor::Red;
    std::shared_ptr<const Sprite> texture;
  };

  std::vector<Handle<SpriteRenderer>> boxSprites;
  std::vector<ClothTexture> clothTextures;
  std::vector<ShadowSprite> shadowTextures;
  Handle<SpriteRenderer> shadowSprite;
  int sortingLayerID = 0;
  int sortingLayerOrder = 0;
  bool invertNormals = false;

  // The cloth is borrowed from its driver, on the same piece.
  void SetCloth(const NXCloth::SquareCloth* squareCloth);
  void Init();
  void DoUpdateMesh();

  // A colour without an entry leaves what is shown. All four remember the colour asked for.
  void SetClothTexture(ItemColor color);
  void SetShadowTexture(ItemColor color);
  const ClothTexture* GetClothTexture(ItemColor color);
  const ShadowSprite* GetShadowClothTexture(ItemColor color);

  // Applies the active colour set, in developer mode or where the configuration asks for it.
  void UpdateMaterialSettings();

  Material* GetMaterial() const;
  void SetBrightness(float brightness);
  void SetColor(Color color);
  void SetAlpha(float alpha);
  void SetSortingLayers(int layer, int order);
  void ReinitSortingLayers() { SetSortingLayers(sortingLayerID, sortingLayerOrder); }

  static Vec3 Min(Vec3 a, Vec3 b) { return glm::min(a, b); }
  static Vec3 Max(Vec3 a, Vec3 b) { return glm::max(a, b); }

 private:
  MeshRenderer* meshDrawer() const;
  Vec3 meshOrigin() const;
  void BuildGrid();
  void AddCellTriangles(int column, int row);

  Handle<MeshRenderer> meshFilter;
  std::shared_ptr<Mesh> mesh;
  std::vector<Vec3> vertexBuffer;
  std::vector<int> trisBuffer;
  std::vector<Vec2> uvBuffer;
  const NXCloth::SquareCloth* cloth = nullptr;
  // What the texture coordinates and triangles were last made for.
  int builtColumns = 0;
  int builtRows = 0;
  bool builtInverted = false;
  ItemColor itemColor = ItemColor::Red;
  bool isLocalScaleSaved = false;
  Vec3 localScale{1};
};

}  // namespace rivetta::NXMatch3
