/*
 * Turns the points of a cloth into mesh vertices and sets the look of the chip's material.
 * SetCloth lays out the texture coordinates and triangles, and DoUpdateMesh then refills the
 * vertices from the current points, laying out the grid again if it has changed. The colour asked
 * for last is remembered, and UpdateMaterialSettings uses it to find the adjustments to apply.
 */
#include "match3/view/cloth/SquareClothRenderer.h"

#include <algorithm>

#include "app/config/ConfigBase.h"
#include "app/helpers/NXUtil.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/cloth/SquareCloth.h"

namespace rivetta::NXMatch3 {

namespace {

bool UsesColorSets() {
  return Platform::current().isDeveloperMode() || ConfigBase::instance().changeChipOnDevice;
}

void AdjustColor(Material& material, float hue, float saturation, float brightness) {
  material.SetFloat(property::hue, hue);
  material.SetFloat(property::saturation, saturation);
  material.SetFloat(property::brightness, brightness);
}

// The first entry of a colour wins. The result points into the vector, so it is valid only until
// that vector changes.
template <class Entry>
const Entry* EntryFor(const std::vector<Entry>& entries, ItemColor color) {
  const auto entry = std::ranges::find(entries, color, &Entry::itemColor);
  return entry == entries.end() ? nullptr : &*entry;
}

}  // namespace

// Null detaches the cloth: the grid is not rebuilt and DoUpdateMesh returns at once.
void SquareClothRenderer::SetCloth(const NXCloth::SquareCloth* squareCloth) {
  cloth = squareCloth;
  Init();
}

void SquareClothRenderer::Init() {
  if (!meshFilter) {
    meshFilter = gameObject().GetOrAddComponent<MeshRenderer>();
    // A renderer with sorting of its own keeps it; otherwise the layer and order from the fields
    // are applied.
    if (!meshFilter->ownSorting()) ReinitSortingLayers();
  }
  if (!mesh) mesh = std::make_shared<Mesh>();
  meshFilter->mesh = mesh;
  if (cloth) BuildGrid();
}

// The texture coordinates and triangles change only when the grid or its winding does.
void SquareClothRenderer::BuildGrid() {
  builtColumns = cloth->columnCount;
  builtRows = cloth->rowCount;
  builtInverted = invertNormals;
  uvBuffer.clear();
  trisBuffer.clear();
  for (int row = 0; row <= cloth->rowCount; ++row) {
    for (int column = 0; column <= cloth->columnCount; ++column) {
      // Coordinates run from 0 to 1 across the cloth, so column 1 of 4 gets 0.25. The loop must
      // visit points in the same order as the world stores them, because vertices and coordinates
      // are matched by index.
      uvBuffer.push_back(Vec2(column, row) / Vec2(cloth->columnCount, cloth->rowCount));
      if (row < cloth->rowCount && column < cloth->columnCount) AddCellTriangles(column, row);
    }
  }
  // This drops the vertices too, so the mesh has none until DoUpdateMesh supplies them.
  mesh->Clear();
  mesh->SetUv(uvBuffer);
  mesh->SetTriangles(trisBuffer);
}

// Splits a cell along the diagonal from right to above. With 4 columns the first cell has corners
// 0, 1, 5 and 6 and gives 0, 5, 1 and 1, 5, 6. Inverting swaps the winding, which turns the faces
// around.
void SquareClothRenderer::AddCellTriangles(int column, int row) {
  const int corner = cloth->GetPointIndex(column, row), right = corner + 1;
  const int above = cloth->GetPointIndex(column, row + 1), opposite = above + 1;
  if (invertNormals) {
    trisBuffer.insert(trisBuffer.end(), {corner, right, above, right, opposite, above});
  } else {
    trisBuffer.insert(trisBuffer.end(), {corner, above, right, right, above, opposite});
  }
}

void SquareClothRenderer::DoUpdateMesh() {
  if (!cloth || !mesh) return;
  if (cloth->columnCount != builtColumns || cloth->rowCount != builtRows || invertNormals != builtInverted)
    BuildGrid();
  const Vec3 origin = meshOrigin();
  vertexBuffer.clear();
  // Vertices are relative to the origin, so the movement of the piece is not counted twice, once
  // in the points and once in the object. The buffer keeps its capacity between calls.
  for (const auto& point : cloth->pointWorld.Points()) vertexBuffer.push_back(point.currentPosition - origin);
  mesh->SetVertices(vertexBuffer);
}

// Must match the space in which the points are kept: world points are taken relative to this
// object, local ones relative to the noted transform, or unshifted if there is none.
Vec3 SquareClothRenderer::meshOrigin() const {
  if (cloth->isWorldPosition) return gameObject().position();
  return cloth->localPositionTransform ? cloth->localPositionTransform->localPosition() : Vec3{0};
}

const SquareClothRenderer::ClothTexture* SquareClothRenderer::GetClothTexture(ItemColor color) {
  itemColor = color;
  return EntryFor(clothTextures, color);
}

const SquareClothRenderer::ShadowSprite* SquareClothRenderer::GetShadowClothTexture(ItemColor color) {
  itemColor = color;
  return EntryFor(shadowTextures, color);
}

void SquareClothRenderer::SetShadowTexture(ItemColor color) {
  const ShadowSprite* shadow = GetShadowClothTexture(color);
  if (shadow && shadowSprite) shadowSprite->sprite = shadow->texture;
}

// The shadow and the cloth are looked up separately, so one may change while the other has no
// entry.
void SquareClothRenderer::SetClothTexture(ItemColor color) {
  SetShadowTexture(color);
  const ClothTexture* entry = GetClothTexture(color);
  Material* material = GetMaterial();
  if (entry && material) material->SetMainTexture(entry->texture);
}

void SquareClothRenderer::UpdateMaterialSettings() {
  // Saves the scale on the first call only, before anything below can change it. Later calls
  // multiply this saved scale, so a factor of 1.1 applied twice still gives 1.1, not 1.21.
  if (!std::exchange(isLocalScaleSaved, true)) localScale = gameObject().localScale();
  if (!UsesColorSets()) return;
  const Match3Settings& settings = Match3Settings::instance();
  const Match3Settings::ChipChange* change = settings.GetChipChange(itemColor);
  if (!change) return;

  // The boxes come before the material check, so they are adjusted even if the chip has no
  // material.
  for (SpriteRenderer* box : boxSprites) {
    if (!box) continue;
    AdjustColor(box->material(), change->boxHue, change->boxSaturation, change->boxBrightness);
    box->gameObject().SetActive(settings.GetColorSettings()->hasBoxes);
  }

  Material* material = GetMaterial();
  if (!material) return;
  gameObject().SetLocalScale(change->change ? localScale * change->scale : localScale);
  // With the change switched off, the neutral values undo an earlier tint, just as the line above
  // restores the scale.
  if (!change->change) return AdjustColor(*material, 0, 1, 1);
  AdjustColor(*material, change->hue, change->saturation, change->brightness);
  // A name that finds no texture leaves the current one in place.
  if (TexturePtr texture = Texture::Find(change->textureReplace)) material->SetMainTexture(texture);
}

// Before Init has run, the renderer is looked up on the object, so colours and sorting can already
// be set.
MeshRenderer* SquareClothRenderer::meshDrawer() const {
  return meshFilter ? meshFilter.get() : gameObject().GetComponent<MeshRenderer>();
}

Material* SquareClothRenderer::GetMaterial() const {
  MeshRenderer* drawer = meshDrawer();
  return drawer ? &drawer->material() : nullptr;
}

void SquareClothRenderer::SetBrightness(float brightness) {
  if (Material* material = GetMaterial()) material->SetFloat(property::brightness, brightness);
}

void SquareClothRenderer::SetColor(Color color) {
  if (Material* material = GetMaterial()) material->SetColor(color);
}

void SquareClothRenderer::SetAlpha(float alpha) {
  if (Material* material = GetMaterial()) material->SetColor(material->color().WithAlpha(alpha));
}

// Leaves the sorting fields untouched, so ReinitSortingLayers returns to their values.
void SquareClothRenderer::SetSortingLayers(int layer, int order) {
  if (MeshRenderer* drawer = meshDrawer()) drawer->SetSorting({layer, order});
}

}  // namespace rivetta::NXMatch3
