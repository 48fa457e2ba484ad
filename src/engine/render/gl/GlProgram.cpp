/*
 * Assembles a shader from the prelude and its own file with includes expanded, compiles that text
 * once for each of the two stages, links them and lists the active uniforms with their types.
 * Location and SetProperties then work from that list. A compile or link failure logs the driver's
 * report and leaves the program invalid, with no uniforms listed.
 */
#include "engine/render/gl/GlProgram.h"

#include <fmt/core.h>

#include <array>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/AssetPath.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GlResources.h"

namespace rivetta {
namespace {

// Depths 0 to 4 are read and 5 becomes an #error, so a file that includes itself cannot recurse
// for ever.
constexpr int deepestInclude = 4;

// A file that is missing becomes an #error, so that the compiler's report covers it.
std::string ReadSource(const std::string& name, int depth = 0) {
  constexpr std::string_view include = "#include \"";
  std::ifstream file(AssetPath("shaders/" + name + ".glsl"));
  if (!file || depth > deepestInclude) return fmt::format("#error cannot read {}\n", name);
  std::string source = "#line 1\n";
  int lineNumber = 1;
  for (std::string line; std::getline(file, line); ++lineNumber) {
    // Only a directive at the very start of a line is expanded; an indented one reaches the
    // compiler as it stands.
    if (line.starts_with(include)) {
      const std::string included = line.substr(include.size(), line.rfind('"') - include.size());
      line = fmt::format("{}#line {}", ReadSource("include/" + included, depth + 1), lineNumber + 1);
    }
    source += line + '\n';
  }
  return source;
}

// Logs the driver's report when a shader or program has not reached the given status.
bool Succeeded(GLuint object, GLenum status, auto getParameter, auto getReport, std::string_view shader) {
  GLint succeeded = GL_FALSE;
  getParameter(object, status, &succeeded);
  if (succeeded) return true;
  std::array<char, 1024> report{};
  getReport(object, report.size(), nullptr, report.data());
  log::Error("Shader {}: {}", shader, report.data());
  return false;
}

Vec4 VectorProperty(const Material& material, std::string_view name) {
  if (name == property::mainTextureTransform) return material.mainTextureTransform();
  // The fallback is all ones for the colour and all zeros for other vectors.
  return material.GetVector(name, Vec4(name == property::color ? 1 : 0));
}

}  // namespace

GlProgram::GlProgram(std::string_view shader, std::string_view defines) {
  const std::string body = ReadSource("include/Prelude") + ReadSource(std::string(shader));
  const auto source = [&](std::string_view stage) {
    // GLSL ES wants #version before anything else, so the defines come after it.
    return fmt::format("#version 300 es\n#define {}\n{}{}", stage, defines, body);
  };
  if (!Attach(GL_VERTEX_SHADER, source("VERTEX"), shader)) return;
  if (!Attach(GL_FRAGMENT_SHADER, source("FRAGMENT"), shader)) return;
  glLinkProgram(program);
  isValid_ = Succeeded(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, shader);
  if (isValid_) ListUniforms();
}

GlProgram::~GlProgram() { glDeleteProgram(program); }

bool GlProgram::Attach(GLenum stage, const std::string& source, std::string_view shader) {
  const GLuint object = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(object, 1, &text, nullptr);
  glCompileShader(object);
  const bool compiled = Succeeded(object, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, shader);
  glAttachShader(program, object);
  glDeleteShader(object);  // once the program has gone
  return compiled;
}

void GlProgram::ListUniforms() {
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 128> name{};
    GLint arrayLength = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, name.size(), nullptr, &arrayLength, &type, name.data());
    const std::string_view listed = name.data();
    // An array is listed as "uLightVector[0]"; the key drops the bracket so that Location finds it
    // by its plain name.
    uniforms.emplace(listed.substr(0, listed.find('[')),
                     Uniform{glGetUniformLocation(program, name.data()), type});
  }
}

GLint GlProgram::Location(std::string_view uniform) const {
  const auto found = uniforms.find(uniform);
  return found == uniforms.end() ? -1 : found->second.location;
}

void GlProgram::SetProperties(const Material& material, const Texture* mainTexture,
                              GlResources& resources) const {
  GLint unit = 0;
  for (const auto& [name, uniform] : uniforms) {
    if (!name.starts_with('_')) continue;
    const Vec4 vector = VectorProperty(material, name);
    switch (uniform.type) {
      case GL_FLOAT: glUniform1f(uniform.location, material.GetFloat(name)); break;
      case GL_INT: glUniform1i(uniform.location, material.GetInt(name)); break;
      case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &vector.x); break;
      case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &vector.x); break;
      case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &vector.x); break;
      case GL_SAMPLER_2D:
        // Bind acts on the active unit, so the unit is chosen first. Each sampler takes the next
        // one, starting from 0.
        glActiveTexture(GL_TEXTURE0 + unit);
        resources.Bind(name == property::mainTexture ? mainTexture : material.GetTexture(name).get());
        glUniform1i(uniform.location, unit++);
        break;
      default: break;
    }
  }
  // GlDevice also binds textures without choosing a unit, for streamed sprites among others, and
  // so relies on unit 0 being active.
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace rivetta
