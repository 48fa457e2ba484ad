// A shader from assets/shaders, compiled with one set of defines. `#include "X"` reads
// shaders/include/X.glsl. One that cannot be read or compiled logs why, and is not valid.
#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <string_view>

namespace rivetta {

class GlResources;
class Material;
class Texture;

class GlProgram {
 public:
  GlProgram(std::string_view shader, std::string_view defines);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  bool isValid() const { return isValid_; }
  void Use() const { glUseProgram(program); }

  // -1, which OpenGL ignores, for a uniform that the shader does not use.
  GLint Location(std::string_view uniform) const;

  // Sets every uniform whose name starts with an underscore. `mainTexture` stands in for the material's.
  void SetProperties(const Material& material, const Texture* mainTexture, GlResources& resources) const;

 private:
  struct Uniform {
    GLint location;
    GLenum type;
  };

  bool Attach(GLenum stage, const std::string& source, std::string_view shader);
  void ListUniforms();

  GLuint program = glCreateProgram();
  bool isValid_ = false;
  std::map<std::string, Uniform, std::less<>> uniforms;
};

}  // namespace rivetta
