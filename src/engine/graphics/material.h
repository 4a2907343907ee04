#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/blend.h"
#include "engine/graphics/texture.h"

namespace tavi {

struct Shader;
class Material;
using ShaderPtr = std::shared_ptr<const Shader>;
using MaterialPtr = std::shared_ptr<Material>;

/// A `.frag` text resource that defines `vec4 Shade()`, a premultiplied colour. It is given `_Image` (the texture that
/// is drawn), `vUv`, `vColor` (the premultiplied tint) and `vWorld`. Uniforms that it declares (float, vec4, sampler2D)
/// take the material's properties of the same names; one that is not set is zero, or white for a texture.
struct Shader {
  /// Null when there is no such text.
  static ShaderPtr Find(std::string_view name);

  std::string name;
  std::string source;
};

/// A way of drawing: a blend, and perhaps a shader with its properties. Each one with a shader costs a draw call.
class Material {
 public:
  explicit Material(ShaderPtr customShader = {}) : shader(std::move(customShader)) {}

  /// "_BlendSrc" and "_BlendDst" set the blend, by the numbers of BlendFactor.
  void SetFloat(std::string_view property, float value);
  void SetVector(std::string_view property, Vec4 value);
  /// The shader gets it with straight alpha.
  void SetColor(std::string_view property, Color value) { SetVector(property, {value.r, value.g, value.b, value.a}); }
  /// "_Image" serves whatever brings no texture of its own.
  void SetTexture(std::string_view property, TexturePtr texture);
  void SetBlend(BlendFactor source, BlendFactor destination);

  float GetFloat(std::string_view property) const { return GetVector(property).x; }
  Vec4 GetVector(std::string_view property) const;
  Color GetColor(std::string_view property) const;
  TexturePtr GetTexture(std::string_view property) const;
  /// Colours are premultiplied already, so a source factor of SrcAlpha comes out as One.
  Blend GetBlend() const { return blend_; }

  ShaderPtr shader;

 private:
  std::map<std::string, Vec4, std::less<>> values_;
  std::map<std::string, TexturePtr, std::less<>> textures_;
  Blend blend_;
};

/// A shader's name, or `~`.
void Read(const Data& data, ShaderPtr& value, const Node& origin);
/// `{shader: name, _Property: value, …}`, or a node whose material is to be shared.
void Read(const Data& data, MaterialPtr& value, const Node& origin);

}  // namespace tavi
