// A target with four samples a pixel, and depth and stencil, for smooth edges.
#pragma once

#include <cstddef>

#include "engine/render/gl/GlName.h"

namespace rivetta {

class GlMultisampleBuffer {
 public:
  GlMultisampleBuffer(int width, int height);

  void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }
  // Averages the samples into the bound framebuffer, which is an RGBA texture of the same size.
  void Resolve() const;
  // Four of colour and four of depth and stencil for every sample.
  size_t bytes() const { return size_t{samples} * 8 * width * height; }

 private:
  static constexpr int samples = 4;

  GlFramebuffer framebuffer;
  GlRenderbuffer color;
  GlRenderbuffer depthAndStencil;
  int width;
  int height;
};

}  // namespace rivetta
