/*
 * Gives a framebuffer multisampled storage for colour, depth and stencil, and copies the averaged
 * colour out of it. Constructing one leaves it bound.
 */
#include "engine/render/gl/GlMultisampleBuffer.h"

namespace rivetta {

GlMultisampleBuffer::GlMultisampleBuffer(int width, int height) : width(width), height(height) {
  Bind();
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depthAndStencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void GlMultisampleBuffer::Resolve() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glDisable(GL_SCISSOR_TEST);
  // OpenGL ES demands equal rectangles when the source is multisampled, hence no scaling here.
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace rivetta
