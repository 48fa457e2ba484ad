// An RGBA texture that a camera or `Graphics` draws into. It is transparent until then, and what is drawn
// into it has premultiplied alpha. It takes memory on the graphics card only from its first use.
#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace rivetta {

struct RenderTextureDescriptor {
  int width = 0;
  int height = 0;
  bool hasDepthAndStencil = false;

  bool operator==(const RenderTextureDescriptor&) const = default;
};

class RenderTexture : public Texture {
 public:
  explicit RenderTexture(RenderTextureDescriptor descriptor)
      : Texture(descriptor.width, descriptor.height, nullptr, {.lastMipLevel = 0}), descriptor_(descriptor) {}

  const RenderTextureDescriptor& descriptor() const { return descriptor_; }

 private:
  RenderTextureDescriptor descriptor_;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace rivetta
