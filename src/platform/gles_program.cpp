/*
 * Builds a GL program from a shader's Shade() function, framed by a fixed vertex stage, a prelude
 * and a main(). The constructor compiles, links and sorts the uniforms; after that, Use() makes
 * the program current and tells whether it linked. Uniforms that the frame does not know become
 * properties, which the caller fills from a material.
 */
#include "platform/gles_program.h"

#include <array>

#include "engine/core/log.h"
#include "engine/graphics/material.h"

namespace tavi {
namespace {

// vScreen runs from 0 to 1 across the view. With a view at 100, 0 of size 200 by 100, the position
// 200, 50 gives 0.5, 0.5 and lands in the middle of the target.
constexpr const char* kVertexSource = R"(
attribute vec2 position, uv;
attribute vec4 color;
uniform vec4 view;
varying vec2 vUv, vWorld, vScreen;
varying vec4 vColor;
void main() {
  vUv = uv;
  vColor = color;
  vWorld = position;
  vScreen = (position - view.xy) / view.zw;
  gl_Position = vec4(vScreen * 2.0 - 1.0, 0.0, 1.0);
})";

// The closing #line restarts the count, so that the compiler's remarks give line numbers within
// the shader's own source.
constexpr const char* kPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D _Image, maskSheet;
varying vec2 vUv, vWorld, vScreen;
varying vec4 vColor;
#line 1
)";

// The bias picks the sharper of two mipmaps, so that a picture is only ever shrunk, and by less than half.
constexpr const char* kPlainShade = "vec4 Shade() { return texture2D(_Image, vUv, -0.5) * vColor; }";
// The leading line break keeps main() out of a comment that may end the shader's source.
constexpr const char* kMain = "\nvoid main() { gl_FragColor = Shade(); }";
// The mask lies over the whole view, not over the quad, and scales all four channels.
constexpr const char* kMaskedMain = "\nvoid main() { gl_FragColor = Shade() * texture2D(maskSheet, vScreen).a; }";

/// Gives the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  std::array<char, 1024> remarks{};
  glGetShaderInfoLog(shader, remarks.size(), nullptr, remarks.data());
  glAttachShader(program, shader);
  // This only marks the shader: GL keeps it while it is attached and frees it with the program.
  glDeleteShader(shader);
  return remarks.data();
}

}  // namespace

GlesProgram::GlesProgram(const Shader* shader, bool masked) {
  Attach(id_, GL_VERTEX_SHADER, kVertexSource);
  const std::string shade = shader ? shader->source : kPlainShade;
  const std::string remarks = Attach(id_, GL_FRAGMENT_SHADER, kPrelude + shade + (masked ? kMaskedMain : kMain));
  // Locations take effect at the next link, so they are bound before it. Being the same in every
  // program, they let the vertex arrays stay enabled across programs.
  glBindAttribLocation(id_, kPosition, "position");
  glBindAttribLocation(id_, kUv, "uv");
  glBindAttribLocation(id_, kColor, "color");
  glLinkProgram(id_);
  glGetProgramiv(id_, GL_LINK_STATUS, &linked_);
  if (Use()) {
    FindUniforms();
  } else {
    Log::Error((shader ? shader->name : "the plain shader") + " does not compile: " + remarks);
  }
}

bool GlesProgram::Use() const {
  if (linked_) glUseProgram(id_);
  return linked_;
}

void GlesProgram::FindUniforms() {
  GLint count = 0;
  glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    std::array<char, 128> name{};
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(id_, index, name.size(), nullptr, &length, &type, name.data());
    // GL lists active uniforms only. One that the shader declares but does not use never becomes a
    // property.
    Property uniform{name.data(), type, glGetUniformLocation(id_, name.data())};
    if (uniform.name == "view") {
      view_ = uniform.location;
    } else if (uniform.name == "_Image" || uniform.name == "maskSheet") {
      // glUniform1i writes to the program in use, which is why the constructor calls Use() first.
      // These units never change, so once is enough.
      glUniform1i(uniform.location, uniform.name == "_Image" ? kImageUnit : kMaskUnit);
    } else {
      properties_.push_back(std::move(uniform));
    }
  }
}

}  // namespace tavi
