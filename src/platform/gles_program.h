#pragma once

#include <GLES2/gl2.h>

#include <string>
#include <vector>

namespace tavi {

struct Shader;

/// A shader between the engine's own beginning and end. One that does not compile logs an error and is not usable.
class GlesProgram {
 public:
  enum Attribute : GLuint { kPosition, kUv, kColor };
  enum TextureUnit : GLint { kImageUnit, kMaskUnit, kFirstPropertyUnit };

  /// A uniform that takes a material's property.
  struct Property {
    std::string name;
    GLenum type = 0;
    GLint location = -1;
  };

  /// Null is the plain shader.
  GlesProgram(const Shader* shader, bool masked);
  GlesProgram(const GlesProgram&) = delete;
  GlesProgram& operator=(const GlesProgram&) = delete;
  ~GlesProgram() { glDeleteProgram(id_); }

  /// False when it is not usable.
  bool Use() const;
  GLint ViewLocation() const { return view_; }
  const std::vector<Property>& Properties() const { return properties_; }

 private:
  void FindUniforms();

  GLuint id_ = glCreateProgram();
  GLint linked_ = GL_FALSE;
  GLint view_ = -1;
  std::vector<Property> properties_;
};

}  // namespace tavi
