// The graphics card's copies of textures and meshes. Each is made when it is first asked for and refreshed
// when its owner has changed; `DropUnused` frees those whose owner is gone.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlMultisampleBuffer.h"
#include "engine/render/gl/GlName.h"

namespace rivetta {

class Mesh;
class RenderTexture;

struct GpuTexture {
  GlTexture name;
  uint64_t revision = 0;
  bool isOpaque = false;
  std::optional<GlFramebuffer> framebuffer;
  std::optional<GlRenderbuffer> depthAndStencil;
  std::optional<GlMultisampleBuffer> samples;
  size_t bytes = 0;        // of the picture and its smaller copies
  bool canReload = false;  // whether its pixels can be had again from the texture
  float lastDrawn = 0;     // by the clock's unscaled time
};

struct GpuMesh {
  GlVertexArray layout;
  GlBuffer vertices;
  GlBuffer indices;
  uint64_t revision = 0;
  std::vector<uint32_t> firstIndices;  // of each sub-mesh
  size_t bytes = 0;
};

class GlResources {
 public:
  // These leave what they return bound: a texture to the active unit, a target as the framebuffer.
  // A null texture is white.
  const GpuTexture& Bind(const Texture* texture);
  const GpuMesh& Bind(const Mesh& mesh);
  // Answers the target's framebuffer.
  GLuint BindTarget(const RenderTexture& target);
  const GlMultisampleBuffer& BindSamples(const RenderTexture& target);

  // Counts a copy as drawn now, as when a picture that shows it is kept rather than drawn again.
  void Keep(const Texture* texture);

  void UploadStream(std::span<const DrawList::StreamVertex> vertices, std::span<const uint32_t> indices);
  void BindStream() const { glBindVertexArray(stream.layout); }

  // So that what a dialog or a screen change hides for a moment stays. Counted by the clock rather than in
  // frames, since a slow machine draws fewer of them and would hold a screen that was left for longer.
  static constexpr float idleSeconds = 10;

  // Once a frame: frees the copies whose owner is gone, and those of pictures that no frame has drawn for a
  // while and that can be read again, such as the atlas pages of a screen that was left.
  void DropUnused();
  // The bytes that copies of pictures and meshes have taken or given back since the last call.
  size_t TakeTurnover() { return std::exchange(turnover, 0); }

 private:
  size_t turnover = 0;
  float now = 0;  // the clock's unscaled time at the last call of DropUnused
  template <class T>
  using ByOwner = std::map<std::weak_ptr<const void>, T, std::owner_less<>>;

  GpuTexture& Refreshed(const Texture& texture);

  ByOwner<GpuTexture> textures;
  ByOwner<GpuMesh> meshes;
  GpuMesh stream;
  TexturePtr white = Texture::FromBitmap(Bitmap(1, 1, {255, 255, 255, 255}));
};

}  // namespace rivetta
