/*
 * Keeps the OpenGL copies of textures, meshes and render targets, looked up by the identity in
 * their GpuKey and uploaded again when its revision differs. Binding creates or refreshes an entry
 * and, for a texture, stamps it with the current time. DropUnused moves that time on and removes
 * entries whose identity has expired or, for textures, that have lain idle. Streamed geometry has
 * a single set of buffers, which each upload replaces.
 */
#include "engine/render/gl/GlResources.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/Frame.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace rivetta {
namespace {

// The locations that shaders/include/Prelude.glsl declares.
enum class Attribute : GLuint { Position, Uv0, Color, Effect, Normal, Uv1 };

// Fill takes offsets by the names `position`, `uv` and `color`, so these have to match in every
// vertex type given to it.
struct MeshVertex {
  Vec3 position;
  Vec2 uv;
  Vec4 color;
  Vec3 normal;
  Vec2 uv1;
};

// Records the attribute in the bound vertex array, reading from the bound vertex buffer, so both
// must be bound before the call.
template <class VertexType>
void Describe(Attribute attribute, int floats, size_t offset) {
  const auto location = static_cast<GLuint>(attribute);
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(VertexType),
                        reinterpret_cast<void*>(offset));
}

template <class VertexType>
void Fill(const GpuMesh& mesh, std::span<const VertexType> vertices, std::span<const uint32_t> indices,
          GLenum use) {
  // The index buffer's binding belongs to the vertex array, so the array is bound first; otherwise
  // the indices would attach to another mesh's layout.
  glBindVertexArray(mesh.layout);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), use);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), use);
  Describe<VertexType>(Attribute::Position, 3, offsetof(VertexType, position));
  Describe<VertexType>(Attribute::Uv0, 2, offsetof(VertexType, uv));
  Describe<VertexType>(Attribute::Color, 4, offsetof(VertexType, color));
}

template <class T>
T ElementOr(const std::vector<T>& list, size_t index, T fallback) {
  return index < list.size() ? list[index] : fallback;
}

size_t Upload(const Mesh& mesh, GpuMesh& gpu) {
  std::vector<MeshVertex> vertices;
  vertices.reserve(mesh.vertices().size());
  for (size_t i = 0; i < mesh.vertices().size(); ++i) {
    // Colours, normals and both uv lists may be empty or shorter than the vertices; what is
    // missing gets a default. The colour is then premultiplied, alpha staying as it is.
    const Color color = ElementOr(mesh.colors(), i, colors::white);
    vertices.push_back({mesh.vertices()[i], ElementOr(mesh.uv(), i, {}),
                        Vec4(color.r, color.g, color.b, 1) * color.a,
                        ElementOr(mesh.normals(), i, axis::back), ElementOr(mesh.uv1(), i, {})});
  }
  std::vector<uint32_t> indices;
  gpu.firstIndices.clear();
  for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
    // The submeshes share one index buffer: when the first has 6 indices, the second starts at 6.
    gpu.firstIndices.push_back(static_cast<uint32_t>(indices.size()));
    indices.insert(indices.end(), mesh.triangles(subMesh).begin(), mesh.triangles(subMesh).end());
  }
  Fill<MeshVertex>(gpu, vertices, indices, GL_STATIC_DRAW);
  Describe<MeshVertex>(Attribute::Normal, 3, offsetof(MeshVertex, normal));
  Describe<MeshVertex>(Attribute::Uv1, 2, offsetof(MeshVertex, uv1));
  return vertices.size() * sizeof(MeshVertex) + indices.size() * sizeof(uint32_t);
}

// Returns whether the picture is opaque.
bool Premultiply(Bitmap& bitmap) {
  bool isOpaque = true;
  for (Pixel& pixel : bitmap.pixels) {
    if (pixel.a == 255) continue;
    isOpaque = false;
    const auto scaled = [alpha = pixel.a](uint8_t channel) {
      // Adding 127 rounds to the nearest: 201 at alpha 128 is 25728 / 255, about 100.9, and
      // becomes 101.
      return static_cast<uint8_t>((channel * alpha + 127) / 255);
    };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
  }
  return isOpaque;
}

// The next smaller copy of a premultiplied picture: each pixel the mean of the two by two it stands for, as
// the driver would make it. The driver's own way runs through the software rasteriser and takes several times
// as long, which a start and every atlas page pay.
Bitmap Halved(const Bitmap& picture) {
  // Odd sides round down: 5 becomes 2, made from the first four columns. A side of 1 stays 1.
  Bitmap half(std::max(1, picture.width / 2), std::max(1, picture.height / 2));
  const size_t rowBytes = static_cast<size_t>(picture.width) * sizeof(Pixel);
  // A side of one pixel has no neighbour, so a step of 0 counts the same pixel twice and keeps the
  // reads inside the picture.
  const size_t nextColumn = picture.width > 1 ? sizeof(Pixel) : 0;
  const size_t nextRow = picture.height > 1 ? rowBytes : 0;
  const auto* source = reinterpret_cast<const uint8_t*>(picture.pixels.data());
  auto* out = reinterpret_cast<uint8_t*>(half.pixels.data());
  for (int y = 0; y < half.height; ++y) {
    const uint8_t* top = source + 2 * static_cast<size_t>(y) * rowBytes;
    const uint8_t* bottom = top + nextRow;
    for (size_t x = 0; x < static_cast<size_t>(half.width) * sizeof(Pixel); ++x) {
      // `x` counts bytes, not pixels. With four bytes a pixel, byte 5 is channel 1 of pixel 1,
      // whose left source is channel 1 of pixel 2, at byte 9.
      const size_t left = x / sizeof(Pixel) * 2 * sizeof(Pixel) + x % sizeof(Pixel);
      const size_t right = left + nextColumn;
      *out++ = static_cast<uint8_t>((top[left] + top[right] + bottom[left] + bottom[right] + 2) / 4);
    }
  }
  return half;
}

size_t Upload(const Texture& texture, GpuTexture& gpu) {
  // Told first how it is sampled, the driver makes room for the mip levels at once rather than moving the
  // picture.
  const auto [repeats, lastMipLevel] = texture.sampling();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  lastMipLevel > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  // A mipmapped texture is complete only when every level up to this one, or up to the one-pixel
  // level, is present; the loop below supplies them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastMipLevel);

  Bitmap bitmap = texture.LoadPixels();
  // Done before the mip levels are made, so that the hidden colour of transparent pixels does not
  // bleed into the means.
  gpu.isOpaque = Premultiply(bitmap);
  size_t bytes = 0;
  const auto uploadLevel = [&bytes](int level, const Bitmap& picture) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    bytes += picture.pixels.size() * sizeof(Pixel);
  };
  uploadLevel(0, bitmap);
  // A picture of 256 by 64 gets levels 1 to 8 if allowed that many; its shorter side reaches 1 at
  // level 6 and stays there.
  for (int level = 1; level <= lastMipLevel && (bitmap.width > 1 || bitmap.height > 1); ++level) {
    bitmap = Halved(bitmap);
    uploadLevel(level, bitmap);
  }
  return bytes;
}

}  // namespace

GpuTexture& GlResources::Refreshed(const Texture& texture) {
  GpuTexture& gpu = textures[texture.gpuKey().identity()];
  // Upload writes to whichever texture is bound, so this has to come first. The texture stays
  // bound for the caller.
  glBindTexture(GL_TEXTURE_2D, gpu.name);
  if (gpu.revision != texture.gpuKey().revision()) {
    // A refresh of the same size takes the memory that it gives back.
    const size_t before = std::exchange(gpu.bytes, Upload(texture, gpu));
    // The sizes are unsigned, so the smaller is taken from the larger: going from 4000 bytes to
    // 1000 adds 3000.
    turnover += gpu.bytes > before ? gpu.bytes - before : before - gpu.bytes;
  }
  gpu.revision = texture.gpuKey().revision();
  gpu.canReload = texture.canReload();
  gpu.lastDrawn = now;
  return gpu;
}

// Null binds the white texture, so a draw without a picture still has something to sample.
const GpuTexture& GlResources::Bind(const Texture* texture) { return Refreshed(texture ? *texture : *white); }

const GpuMesh& GlResources::Bind(const Mesh& mesh) {
  GpuMesh& gpu = meshes[mesh.gpuKey().identity()];
  glBindVertexArray(gpu.layout);
  if (gpu.revision != mesh.gpuKey().revision()) gpu.bytes = Upload(mesh, gpu);
  gpu.revision = mesh.gpuKey().revision();
  return gpu;
}

GLuint GlResources::BindTarget(const RenderTexture& target) {
  // The texture needs its storage before it is attached, and this uploads it if need be.
  GpuTexture& gpu = Refreshed(target);
  // The attachments stay with the framebuffer, so they are set up only the first time.
  if (gpu.framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, *gpu.framebuffer);
    return *gpu.framebuffer;
  }

  glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer.emplace());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.name, 0);
  if (target.descriptor().hasDepthAndStencil) {
    glBindRenderbuffer(GL_RENDERBUFFER, gpu.depthAndStencil.emplace());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width(), target.height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              *gpu.depthAndStencil);
  }
  return *gpu.framebuffer;
}

const GlMultisampleBuffer& GlResources::BindSamples(const RenderTexture& target) {
  GpuTexture& gpu = Refreshed(target);
  if (!gpu.samples) turnover += gpu.samples.emplace(target.width(), target.height()).bytes();
  gpu.samples->Bind();
  return *gpu.samples;
}

void GlResources::Keep(const Texture* texture) {
  if (!texture) return;
  // Looks up without inserting, so a texture that has no copy here does not gain an empty one.
  const auto found = textures.find(texture->gpuKey().identity());
  if (found != textures.end()) found->second.lastDrawn = now;
}

void GlResources::UploadStream(std::span<const DrawList::StreamVertex> vertices,
                               std::span<const uint32_t> indices) {
  // Giving the buffers new storage each time lets the driver leave the old one to draws still
  // reading it.
  Fill(stream, vertices, indices, GL_STREAM_DRAW);
  Describe<DrawList::StreamVertex>(Attribute::Effect, 4, offsetof(DrawList::StreamVertex, effect));
}

void GlResources::DropUnused() {
  // Textures bound from here until the next call are stamped with this one time, so idleness is
  // measured between calls.
  now = frame::UnscaledTime();
  // Once a key has expired, no texture or mesh can ask for its entry again.
  const auto isOrphan = [](const auto& entry) { return entry.first.expired(); };
  // A target keeps what was drawn into it, which could not be had again.
  const auto isIdle = [this](const auto& entry) {
    const GpuTexture& gpu = entry.second;
    return gpu.canReload && !gpu.framebuffer && now - gpu.lastDrawn > idleSeconds;
  };
  std::erase_if(textures, [&](const auto& entry) {
    const bool drop = isOrphan(entry) || isIdle(entry);
    if (drop) turnover += entry.second.bytes + (entry.second.samples ? entry.second.samples->bytes() : 0);
    return drop;
  });
  // Meshes carry no time of use, so they go only when their key expires.
  std::erase_if(meshes, [&](const auto& entry) {
    const bool drop = isOrphan(entry);
    if (drop) turnover += entry.second.bytes;
    return drop;
  });
}

}  // namespace rivetta
