#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/graphics/blend.h"
#include "frame/particles/particle2d_config.h"

namespace pugi {
class xml_node;
}

/// Readers of particle editors' files. Names match in any letter case, and what a file leaves out keeps its default.
namespace tavi {

class ParticleFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The form whose root is "particleEmitterConfig", with y and angles counted downward.
namespace XmlEmitterConfig {

/// Throws ParticleFormatError.
Particle2DConfig ParseXmlConfig(std::string_view text);
/// The element's names must be in lower case.
void ParseXMLElement(Particle2DConfig& config, const pugi::xml_node& element);
/// From an OpenGL blend factor; an unknown one gives SrcAlpha.
BlendFactor GetBlendFunc(int value);

}  // namespace XmlEmitterConfig

/// The property-list form, with y and angles counted upward.
namespace PlistConfig {

/// Throws ParticleFormatError.
Particle2DConfig ParsePlistConfig(std::string_view text);
/// Applies a "key" with the value after it, and passes over any other element.
void ParseXMLElement(Particle2DConfig& config, const pugi::xml_node& element);

}  // namespace PlistConfig
}  // namespace tavi
