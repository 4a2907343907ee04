/*
 * Keeps a material's numbers and textures under their property names and fills them from scene
 * data. Floats, vectors and colours all end up as a Vec4 in one map, so a getter of one kind can
 * read what a setter of another stored. The two blend properties also update the blend when they
 * go through SetFloat. Shaders are shared by name while somebody holds them.
 */
#include "engine/graphics/material.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/world_local.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/shared_by_name.h"
#include "engine/scene/codec.h"

namespace tavi {
namespace {

WorldLocal<SharedByName<const Shader>> shaders;

bool NamesFactor(std::string_view property) { return property == "_BlendSrc" || property == "_BlendDst"; }
// NaN fails both comparisons, so it is refused too. A fraction in range passes, and the cast in
// SetFloat cuts it down.
bool IsFactor(float number) { return number >= 0 && number <= static_cast<float>(BlendFactor::OneMinusSrcAlpha); }

// The form of the value picks its kind: a list is a vector, a leading # a colour, digits, signs
// and points alone a number, and other text a texture's name. So "12" is always a number, while
// "1e3" is looked up as a texture.
void ReadProperty(const Data& entry, Material& material, const Node& origin) {
  const std::string& property = entry.Key();
  if (entry.IsList()) {
    Vec4 vector;
    Read(entry, vector, origin);
    material.SetVector(property, vector);
  } else if (entry.Text().starts_with('#')) {
    Color color;
    Read(entry, color, origin);
    material.SetColor(property, color);
  } else if (entry.Text().find_first_not_of("+-.0123456789") == std::string::npos) {
    // Checked before SetFloat, whose exception could not point at the entry in the data.
    if (NamesFactor(property) && !IsFactor(entry.Float())) entry.Fail("a blend factor is from 0 to 10");
    material.SetFloat(property, entry.Float());
  } else {
    material.SetTexture(property, ReadNamed<Texture>(entry, "texture"));
  }
}

/// The node's own data may be read later; it then fills in this same material.
MaterialPtr MaterialOf(const Data& reference, const Node& origin) {
  Ref<Drawable> drawable;
  Read(reference, drawable, origin);
  // The new material goes onto the drawable as well, so that both sides hold the same object from
  // now on.
  if (!drawable->material) drawable->material = std::make_shared<Material>();
  return drawable->material;
}

}  // namespace

ShaderPtr Shader::Find(std::string_view name) {
  // The function runs only when no live shader has this name. A null result leaves nothing to
  // share, so the next call looks for the text again.
  return shaders->Get(name, [name]() -> ShaderPtr {
    std::optional<std::string> source = Assets::Text(name);
    return source ? std::make_shared<Shader>(std::string(name), std::move(*source)) : nullptr;
  });
}

void Material::SetFloat(std::string_view property, float value) {
  if (NamesFactor(property)) {
    if (!IsFactor(value)) throw std::out_of_range("there is no blend factor " + std::to_string(value));
    const auto factor = static_cast<BlendFactor>(value);
    if (property == "_BlendDst") {
      blend_.destination = factor;
    } else {
      blend_.source = factor == BlendFactor::SrcAlpha ? BlendFactor::One : factor;
    }
  }
  // The number is stored as it was given: after a source of SrcAlpha, GetFloat still returns
  // SrcAlpha's number although the blend holds One.
  SetVector(property, Vec4(value));
}

void Material::SetVector(std::string_view property, Vec4 value) { values_[std::string(property)] = value; }

void Material::SetTexture(std::string_view property, TexturePtr texture) {
  textures_[std::string(property)] = std::move(texture);
}

void Material::SetBlend(BlendFactor source, BlendFactor destination) {
  SetFloat("_BlendSrc", static_cast<float>(source));
  SetFloat("_BlendDst", static_cast<float>(destination));
}

Vec4 Material::GetVector(std::string_view property) const {
  const Vec4* value = Assets::Find(values_, property);
  return value ? *value : Vec4(0);
}

Color Material::GetColor(std::string_view property) const {
  const Vec4 value = GetVector(property);
  return {value.x, value.y, value.z, value.w};
}

TexturePtr Material::GetTexture(std::string_view property) const {
  const TexturePtr* texture = Assets::Find(textures_, property);
  return texture ? *texture : nullptr;
}

void Read(const Data& data, ShaderPtr& value, const Node&) { value = ReadNamed<Shader>(data, "shader"); }

void Read(const Data& data, MaterialPtr& value, const Node& origin) {
  if (!data.IsMap()) {
    value = data.IsNull() ? nullptr : MaterialOf(data, origin);
    return;
  }
  // A material that is already there is filled in, not replaced, because MaterialOf may have
  // handed it to other nodes.
  if (!value) value = std::make_shared<Material>();
  for (const Data& entry : data.Entries()) {
    if (entry.Key() == "shader") {
      Read(entry, value->shader, origin);
    } else if (entry.Key().starts_with('_')) {
      ReadProperty(entry, *value, origin);
    } else {
      entry.Fail("unknown key \"" + entry.Key() + "\"");
    }
  }
}

}  // namespace tavi
