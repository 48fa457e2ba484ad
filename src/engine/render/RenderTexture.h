// An RGBA texture that a camera or `Graphics` draws into. It is transparent until then, and what is drawn
// into it has premultiplied alpha. It takes memory on the graphics card only from its first use.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/data/Fields.h"
#include "engine/render/Texture.h"

namespace rivetta {

// Eight bits for each of red, green, blue and alpha is the only kind there is.
enum class RenderTextureFormat { RGBA8 };
RIVETTA_ENUM_NAMES(RenderTextureFormat, RGBA8)

struct RenderTextureDescriptor {
  int width = 0;
  int height = 0;
  bool hasDepthAndStencil = false;
  RenderTextureFormat format = RenderTextureFormat::RGBA8;

  bool operator==(const RenderTextureDescriptor&) const = default;
};

class RenderTexture : public Texture {
 public:
  explicit RenderTexture(RenderTextureDescriptor descriptor)
      : Texture(descriptor.width, descriptor.height, nullptr, {.lastMipLevel = 0}), descriptor_(descriptor) {}

  const RenderTextureDescriptor& descriptor() const { return descriptor_; }

  // Another for each time it is made a target, which is how it is drawn into.
  uint64_t contentRevision() const { return contentRevision_; }
  void NoteDrawnInto() const { contentRevision_ = NewRevision(); }

 private:
  RenderTextureDescriptor descriptor_;
  mutable uint64_t contentRevision_ = NewRevision();
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace rivetta
