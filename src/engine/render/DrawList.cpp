/*
 * Turns rectangles, sprites, triangles and meshes into items that refer to shared vertex and index
 * arrays. Begin empties the arrays for a camera, and BeginRenderer sets the group, transform and
 * material that later calls read. Nearly all geometry passes through AddVertices, which moves it
 * to world space, premultiplies its colour and opens an item; the caller then appends the indices.
 * Meshes with a custom shader skip the arrays and are recorded by pointer and transform.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"

namespace rivetta {
namespace {

constexpr std::array quadTriangles{0, 1, 2, 2, 3, 0};
constexpr float infinity = std::numeric_limits<float>::infinity();
// What ColorAdjustment gives for hue 0, saturation 1 and brightness 1.
constexpr Vec4 neutralAdjustment{1, 0, 1, 0};

// Hue and saturation are packed as a vector whose angle is the hue and whose length is the
// saturation: 90 degrees at 0.5 gives about (0, 0.5). The last component stays 0 for the mip bias
// that AddSlicedSprite fills in.
Vec4 ColorAdjustment(const Material& material) {
  const float hue = glm::radians(material.GetFloat(property::hue));
  const float saturation = material.GetFloat(property::saturation, 1);
  return {saturation * std::cos(hue), saturation * std::sin(hue), material.GetFloat(property::brightness, 1),
          0};
}

// The four lines that cut a length into border, middle and border, as fractions of it.
std::array<float, 4> SliceLines(float length, float lowBorder, float highBorder) {
  // Borders of 8 and 12 cut a length of 100 at 0.08 and 0.88. In a length of 10 they share it in
  // proportion, both cuts fall at 0.4 and the middle vanishes. The tiny minimum avoids dividing by
  // zero.
  const float whole = std::max({std::abs(length), lowBorder + highBorder, 1e-6f});
  return {0, lowBorder / whole, 1 - highBorder / whole, 1};
}

// A slice that is squeezed one way would get a coarser mip level than its neighbours, and be blurred both
// ways.
float SqueezeBias(Vec2 naturalSize, Vec2 drawnSize) {
  // A slice of 64 by 8 drawn at 16 by 8 is squeezed 4 times, which gives a bias of -2, two mip
  // levels finer. Stretched slices get 0.
  const Vec2 squeeze = naturalSize / glm::max(glm::abs(drawnSize), 1e-6f);
  return -std::log2(std::max({squeeze.x, squeeze.y, 1.0f}));
}

}  // namespace

void DrawList::Begin(const Camera& camera) {
  camera_ = &camera;
  cameraPosition = camera.gameObject().position();
  items_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawList::BeginRenderer(const GroupState& state, const Mat4& localToWorld, const Material* first) {
  group = state;
  SetTransform(localToWorld);
  SetMaterial(first);
}

void DrawList::SetMaterial(const Material* next) { material = next ? next : &defaultMaterial; }

// Fills in what the group and material decide. Pass fields that do not matter keep their defaults,
// the material of the built-in shader and the stencil value when stencilling is off, so that such
// differences do not split a draw call.
DrawList::Item DrawList::NewItem(Vec3 localCenter) const {
  Item item;
  item.sorting = group.sorting;
  item.renderQueue = material->renderQueue;
  item.pass.state = material->state;
  item.pass.clip = group.clip;
  if (material->shader != Material::spriteShader) item.pass.customMaterial = material;
  if (material->state.stencil != StencilMode::Off) item.pass.stencil = material->GetInt(property::stencil);
  if (!camera_->orthographic) {
    // Near to far spares shading what is hidden; far to near blends properly.
    const float distance = glm::distance(TransformPoint(transform, localCenter), cameraPosition);
    item.depthOrder = material->state.writesDepth ? distance : -distance;
  }
  return item;
}

// Returns a pointer into `items_`, good only until the next item is added. The item has no indices
// yet, so callers note the vertex count beforehand and offset their indices by it.
DrawList::Item* DrawList::AddVertices(std::span<const Vertex> vertices, const Texture* texture, Vec4 effect) {
  Item item = NewItem(Vec3(0));
  if (!texture) texture = material->mainTexture().get();
  if (texture) item.pass.page = &texture->page();

  // A custom shader reads the material for itself.
  const bool isBuiltIn = item.pass.customMaterial == nullptr;
  // With a custom shader the default material stands in here, so that the tint and texture
  // transform are not applied twice. The group's alpha still goes into the vertices.
  const Material& look = isBuiltIn ? *material : defaultMaterial;
  const Vec4 tint = look.GetVector(property::color, Vec4(1)) * Vec4(1, 1, 1, group.alpha);
  const Vec2 uvScale = look.mainTextureScale();
  const Vec2 uvOffset = look.mainTextureOffset();
  // Premultiplied colour with no alpha adds itself, so glows need no draw call of their own.
  const bool adds = isBuiltIn && item.pass.state.blend == BlendMode::Additive;
  if (adds) item.pass.state.blend = BlendMode::Alpha;

  const size_t firstVertex = vertices_.size();
  // Transparent vertices can still matter when they write the stencil, or when a custom shader
  // decides what shows.
  bool isVisible = item.pass.state.stencil == StencilMode::Write || !isBuiltIn;
  item.min = Vec2(infinity);
  item.max = Vec2(-infinity);
  for (const Vertex& vertex : vertices) {
    const Vec3 position = TransformPoint(transform, vertex.position);
    const Vec2 uv = vertex.uv * uvScale + uvOffset;
    const float alpha = std::clamp(vertex.color.a * tint.a, 0.0f, 1.0f);
    // Orange (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0) with alpha 0.5, or with alpha 0 when
    // it adds.
    const Vec4 color(Vec3(vertex.color.r, vertex.color.g, vertex.color.b) * Vec3(tint) * alpha,
                     adds ? 0 : alpha);
    vertices_.push_back({position, texture ? texture->ToPageUv(uv) : uv, color, effect});
    item.min = glm::min(item.min, Vec2(position));
    item.max = glm::max(item.max, Vec2(position));
    item.isTranslucent |= color.a < 1;
    isVisible |= alpha > 0;
  }
  if (!isVisible) {
    // Takes back the vertices just added; the item was never stored, so the list is as it was
    // before the call.
    vertices_.resize(firstVertex);
    return nullptr;
  }
  item.firstIndex = static_cast<uint32_t>(indices_.size());
  return &items_.emplace_back(item);
}

// Skips a triangle that names a vertex outside the span, and ignores one or two indices left over
// at the end. Without the check, a bad index would reach into another item's vertices.
void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const int> triangles,
                            const Texture* texture) {
  const auto firstVertex = static_cast<uint32_t>(vertices_.size());
  const Vec4 adjustment = ColorAdjustment(*material);
  Item* item = AddVertices(vertices, texture, adjustment);
  if (!item) return;
  item->adjustsColor = adjustment != neutralAdjustment;
  const auto exists = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
  for (size_t i = 0; i + 3 <= triangles.size(); i += 3) {
    const std::span corners = triangles.subspan(i, 3);
    if (!std::ranges::all_of(corners, exists)) continue;
    for (int corner : corners) indices_.push_back(firstVertex + corner);
    item->indexCount += 3;
  }
}

// The edge travels in the vertices rather than in the pass, so texts with different edges can
// share a draw call. `isField` keeps them apart from geometry whose effect holds a colour
// adjustment.
void DrawList::AddFieldQuads(std::span<const Vertex> corners, const Texture& field, FieldEdge edge) {
  const auto firstVertex = static_cast<uint32_t>(vertices_.size());
  Item* item = AddVertices(corners, &field, {edge.threshold, edge.softness, 0, 0});
  if (!item) return;
  item->pass.isField = true;
  for (uint32_t quad = 0; quad + 4 <= corners.size(); quad += 4) {
    for (int corner : quadTriangles) indices_.push_back(firstVertex + quad + corner);
    item->indexCount += quadTriangles.size();
  }
}

void DrawList::AddQuad(const std::array<Vertex, 4>& corners, const Texture* texture) {
  AddTriangles(corners, quadTriangles, texture);
}

std::array<Vertex, 4> RectCorners(const Rect& area, const Rect& uv, Color color) {
  const auto corner = [&](Vec2 at) { return Vertex{Vec3(area.PointAt(at), 0), uv.PointAt(at), color}; };
  return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

void DrawList::AddRect(const Rect& area, const Rect& uv, Color color, const Texture* texture) {
  AddQuad(RectCorners(area, uv, color), texture);
}

void DrawList::AddRect(const Rect& area, Color color, const Texture* texture) {
  AddRect(area, {0, 0, 1, 1}, color, texture);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, Color color) {
  AddRect(area, color, sprite.texture.get());
}

// Borders are in texture pixels: 10 pixels at 100 pixels per unit and a `borderScale` of 2 are
// drawn 0.2 units wide. The texture is cut by the unscaled borders, the area by the scaled ones,
// and the nine cells go in as one item.
void DrawList::AddSlicedSprite(const Sprite& sprite, const Rect& area, Color color, float borderScale) {
  if (!sprite.hasBorder()) return AddSprite(sprite, area, color);
  const SpriteBorder& border = sprite.border;
  const float scale = borderScale / sprite.pixelsPerUnit;
  const auto xs = SliceLines(area.size().x, border.left * scale, border.right * scale);
  const auto ys = SliceLines(area.size().y, border.bottom * scale, border.top * scale);
  const auto us = SliceLines(sprite.pixelSize.x, border.left, border.right);
  const auto vs = SliceLines(sprite.pixelSize.y, border.bottom, border.top);

  constexpr int cellCount = 9;
  // Cells do not share corners, since each needs a mip bias of its own.
  std::array<Vertex, cellCount * 4> corners;
  std::array<int, cellCount * quadTriangles.size()> triangles;
  std::array<float, cellCount> mipBiases;
  for (int cell = 0; cell < cellCount; ++cell) {
    const int x = cell % 3;
    const int y = cell / 3;
    const Rect part = Rect::Between(area.PointAt({xs[x], ys[y]}), area.PointAt({xs[x + 1], ys[y + 1]}));
    const Rect uv = Rect::Between({us[x], vs[y]}, {us[x + 1], vs[y + 1]});
    std::ranges::copy(RectCorners(part, uv, color), &corners[cell * 4]);
    std::ranges::transform(quadTriangles, &triangles[cell * quadTriangles.size()],
                           [&](int corner) { return cell * 4 + corner; });
    mipBiases[cell] = SqueezeBias(uv.size() * sprite.pixelSize * scale, part.size());
  }

  const size_t firstVertex = vertices_.size();
  AddTriangles(corners, triangles, sprite.texture.get());
  // Four vertices in a row belong to one cell. When AddTriangles dropped the sprite as invisible,
  // there is nothing here to go through.
  for (size_t i = 0; firstVertex + i < vertices_.size(); ++i)
    vertices_[firstVertex + i].effect.w = mipBiases[i / 4];
}

void DrawList::AddMesh(const Mesh& mesh, int subMesh) {
  if (!mesh.IsDrawable(subMesh)) return;
  Item item = NewItem(mesh.bounds().center());
  // A built-in material has the mesh copied into the stream, keeping the depth measured here from
  // the centre of its bounds.
  if (!item.pass.customMaterial) return AddStreamedMesh(mesh, subMesh, item.depthOrder);
  // The extent is not worked out for a mesh drawn by its own shader, so it counts as covering
  // everything.
  item.min = Vec2(-infinity);
  item.max = Vec2(infinity);
  item.mesh = &mesh;
  item.subMesh = subMesh;
  item.meshTransform = transform;
  items_.push_back(item);
}

void DrawList::AddStreamedMesh(const Mesh& mesh, int subMesh, float depthOrder) {
  // Resets the reused buffer, so vertices without a uv or colour get (0, 0) and white, not values
  // from the last mesh.
  meshVertices.assign(mesh.vertices().size(), {});
  for (size_t i = 0; i < meshVertices.size(); ++i) {
    meshVertices[i].position = mesh.vertices()[i];
    if (i < mesh.uv().size()) meshVertices[i].uv = mesh.uv()[i];
    if (i < mesh.colors().size()) meshVertices[i].color = mesh.colors()[i];
  }
  const size_t itemsBefore = items_.size();
  AddTriangles(meshVertices, mesh.triangles(subMesh), nullptr);
  // An invisible mesh adds no item, and the last one would then belong to something else.
  // AddVertices had measured the depth from the transform's origin.
  if (items_.size() > itemsBefore) items_.back().depthOrder = depthOrder;
}

}  // namespace rivetta
