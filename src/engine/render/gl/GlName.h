// Owns one OpenGL object. The context must outlive it.
#pragma once

#include <GLES3/gl3.h>

namespace rivetta {

// Makes one name when constructed and deletes it when destroyed, through the two functions given
// as template arguments. Copying is ruled out because two owners would delete the same name twice.
template <auto generate, auto release>
class GlName {
 public:
  GlName() { generate(1, &name); }
  GlName(const GlName&) = delete;
  GlName& operator=(const GlName&) = delete;
  ~GlName() { release(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace rivetta
