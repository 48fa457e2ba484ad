// Collects what the renderers want drawn for one camera in one frame. Geometry is given in the space of the
// current transform, with straight alpha, and is copied at once; textures, materials and meshes are only
// pointed to and must last until the frame is drawn. What one renderer adds is drawn in the order given.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/RenderGroup.h"

namespace rivetta {

class Camera;
class Mesh;
struct Sprite;

struct Vertex {
  Vec3 position{0, 0, 0};
  Vec2 uv{0, 0};
  Color color{1, 1, 1, 1};
};

// Clockwise from the bottom-left corner.
std::array<Vertex, 4> RectCorners(const Rect& area, const Rect& uv, Color color);

// Where a distance field's shape ends and how blurred that edge is, both in the field's 0..1 range.
struct FieldEdge {
  float threshold = 0.5f;
  float softness = 0;
};

class DrawList {
 public:
  const Camera& camera() const { return *camera_; }

  // The identity gives world space.
  void SetTransform(const Mat4& localToWorld) { transform = localToWorld; }
  // Null is the default material.
  void SetMaterial(const Material* material);

  // A null texture stands for the material's main texture, or for white.
  void AddTriangles(std::span<const Vertex> vertices, std::span<const int> triangles, const Texture* texture);
  // The corners in order round the quad.
  void AddQuad(const std::array<Vertex, 4>& corners, const Texture* texture);
  // Shows the part `uv` of the texture, or all of it, in `area`.
  void AddRect(const Rect& area, const Rect& uv, Color color, const Texture* texture);
  void AddRect(const Rect& area, Color color, const Texture* texture = nullptr);
  void AddSprite(const Sprite& sprite, const Rect& area, Color color);
  // Keeps the border at its own size times `borderScale`, shrinking it only where `area` is too small.
  void AddSlicedSprite(const Sprite& sprite, const Rect& area, Color color, float borderScale = 1);
  void AddMesh(const Mesh& mesh, int subMesh = 0);
  // Quads, four vertices each, cut from a texture whose alpha is a distance field.
  void AddFieldQuads(std::span<const Vertex> corners, const Texture& field, FieldEdge edge);

  // The rest is for the drawing pipeline.

  // A vertex as the graphics card gets it: in world space, with premultiplied colour.
  struct StreamVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
    Vec4 effect;  // the colour adjustment and a mip bias, or the field's edge
  };

  // Everything that two runs of triangles must agree on to share a draw call.
  struct Pass {
    const Texture* page = nullptr;
    const Material* customMaterial = nullptr;  // null for the built-in shaders
    bool isField = false;
    RenderState state;
    int stencil = 0;
    std::optional<Rect> clip;

    bool operator==(const Pass&) const = default;
  };

  // A run of the streamed triangles, or a sub-mesh that is kept on the graphics card.
  struct Item {
    Sorting sorting;
    int renderQueue = 0;
    float depthOrder = 0;
    Pass pass;
    bool adjustsColor = false;
    bool isTranslucent = false;  // through its vertex colours
    Vec2 min{0, 0};              // its extent in the world's x and y
    Vec2 max{0, 0};
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    Mat4 meshTransform{1};
  };

  void Begin(const Camera& camera);
  void BeginRenderer(const GroupState& state, const Mat4& localToWorld, const Material* material);
  const std::vector<Item>& items() const { return items_; }
  const std::vector<StreamVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

 private:
  Item NewItem(Vec3 localCenter) const;
  // Null when nothing of the vertices would show.
  Item* AddVertices(std::span<const Vertex> vertices, const Texture* texture, Vec4 effect);
  void AddStreamedMesh(const Mesh& mesh, int subMesh, float depthOrder);

  const Camera* camera_ = nullptr;
  Vec3 cameraPosition{0, 0, 0};
  GroupState group;
  Mat4 transform{1};
  const Material defaultMaterial;
  const Material* material = &defaultMaterial;

  std::vector<Item> items_;
  std::vector<StreamVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Vertex> meshVertices;
};

}  // namespace rivetta
