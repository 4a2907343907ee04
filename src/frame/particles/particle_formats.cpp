/*
 * Turns the text of a particle file into a Particle2DConfig. Parse loads the XML, finds the root
 * and hands each child to the ParseXMLElement of the form being read, which writes into a config
 * that starts with the defaults. Both forms share the tables of names and fields, where factors
 * settle their differences in sign and unit, and finish with ApplyCommon. Any failure on the way
 * throws ParticleFormatError, so a caller never gets a half-read config.
 */
#include "frame/particles/particle_formats.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <pugixml.hpp>
#include <string>

#include "engine/core/parse.h"

namespace tavi {
namespace {

using Config = Particle2DConfig;
/// Reads the entry's number. Only known entries are read, so an unknown one may hold anything.
using Value = std::function<float()>;

// Radians in one degree: 180 times this is about 3.14159.
constexpr float kDegree = 0.017453292f;

/// A number that goes to one field, times the factor of its form.
struct Scalar {
  // Must be in lower case, since names from the file are lowered before they are compared.
  std::string_view name;
  float Config::* field;
  float xmlFactor = 1, plistFactor = 1;
  bool isDirection = false;  ///< A property list counts it back from a whole turn.
};

// Angles change sign as well as unit. An XML angle of 270 becomes 270 * -0.01745 = -4.712. A
// property list writes the same direction as 90, which is first turned into 360 - 90 = 270.
// Variances are widths and not directions, so they are never counted back from a whole turn.
constexpr Scalar kScalars[] = {
    {"particlelifespanvariance", &Config::lifespanVariance},
    {"startparticlesize", &Config::startSize},
    {"startparticlesizevariance", &Config::startSizeVariance},
    {"finishparticlesize", &Config::endSize},
    {"finishparticlesizevariance", &Config::endSizeVariance},
    {"angle", &Config::emitAngle, -kDegree, -kDegree, true},
    {"anglevariance", &Config::emitAngleVariance, -kDegree, -kDegree},
    {"rotationstart", &Config::startRotation, -kDegree, -kDegree, true},
    {"rotationstartvariance", &Config::startRotationVariance, -kDegree, -kDegree},
    {"rotationend", &Config::endRotation, -kDegree, -kDegree, true},
    {"rotationendvariance", &Config::endRotationVariance, -kDegree, -kDegree},
    {"speed", &Config::speed},
    {"speedvariance", &Config::speedVariance},
    {"radialacceleration", &Config::radialAcceleration},
    {"radialaccelvariance", &Config::radialAccelerationVariance},
    {"tangentialacceleration", &Config::tangentialAcceleration, -1},
    {"tangentialaccelvariance", &Config::tangentialAccelerationVariance, -1},
    {"maxradius", &Config::maxRadius},
    {"maxradiusvariance", &Config::maxRadiusVariance},
    {"minradius", &Config::minRadius},
    {"minradiusvariance", &Config::minRadiusVariance},
    {"rotatepersecond", &Config::rotatePerSecond, kDegree, kDegree},
    {"rotatepersecondvariance", &Config::rotatePerSecondVariance, kDegree, kDegree},
};

/// One axis or channel. XML has it as an attribute of the element; a property list joins the two names.
struct Share {
  std::string_view name;
  const char* attribute;
  float* field;
  // Applied to XML only; a property list's value is stored as it is.
  float xmlFactor = 1;
};

// The shares point into the config that is passed in, so the list must not outlive it. That is why
// it is built anew for each element and not kept in a constant table like the scalars.
std::vector<Share> SharesOf(Config& config) {
  std::vector<Share> shares{{"sourcepositionvariance", "x", &config.emitterXVariance},
                            {"sourcepositionvariance", "y", &config.emitterYVariance},
                            {"gravity", "x", &config.gravityX},
                            {"gravity", "y", &config.gravityY, -1}};
  for (const auto& [name, color] : {std::pair{"startcolor", &config.startColor},
                                    {"startcolorvariance", &config.startColorVariance},
                                    {"finishcolor", &config.endColor},
                                    {"finishcolorvariance", &config.endColorVariance}}) {
    shares.insert(
        shares.end(),
        {{name, "red", &color->r}, {name, "green", &color->g}, {name, "blue", &color->b}, {name, "alpha", &color->a}});
  }
  return shares;
}

// The cast to unsigned char is needed because tolower is undefined for negative values other than
// EOF, which a plain char above 127 can be.
std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lowered;
}

// Gives the number or throws. "nan" in any letter case passes for floating-point types only, so a
// whole number can never come out of it.
template <class Number = float>
Number Require(const char* text) {
  if (const std::optional<Number> number = ParseNumber<Number>(text)) return *number;
  // Particle editors write this for a radius that was never set.
  if (std::is_floating_point_v<Number> && Lowered(text) == "nan") return std::numeric_limits<Number>::quiet_NaN();
  throw ParticleFormatError("\"" + std::string(text) + "\" is not a number");
}

int ToInt(float value) {
  // Written as a negated comparison so that NaN, for which every such comparison is false, throws
  // too. The limit lies within the range of a 32-bit int, outside of which the cast would be
  // undefined.
  if (!(std::abs(value) < 1e9f)) throw ParticleFormatError("a whole number is out of range");
  return static_cast<int>(value);
}

/// The entries that both forms write alike.
void ApplyCommon(Config& config, std::string_view name, const Value& value) {
  if (name == "particlelifespan") {
    // Keeps the lifespan above zero: 0 becomes 0.01. NaN does too, because max returns its first
    // argument when the comparison fails.
    config.lifespan = std::max(0.01f, value());
  } else if (name == "maxparticles") {
    config.maxParticles = ToInt(std::floor(value()));
  } else if (name == "duration") {
    config.defaultDuration = value();
    if (config.defaultDuration <= 0) config.isLooop = true;
  }
  // Runs after the scalars have been stored, so a variance that was just read as NaN is replaced
  // before the next entry.
  if (std::isnan(config.minRadiusVariance)) config.minRadiusVariance = 0;
}

// Children are applied in document order, so when an entry occurs twice the later one wins.
Config Parse(std::string_view text, const char* rootPath, void (*apply)(Config&, const pugi::xml_node&)) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) throw ParticleFormatError(result.description());
  const pugi::xml_node root = document.first_element_by_path(rootPath);
  if (!root) throw ParticleFormatError("there is no \"" + std::string(rootPath) + "\"");
  Config config;
  for (const pugi::xml_node& child : root.children()) apply(config, child);
  return config;
}

}  // namespace

Config XmlEmitterConfig::ParseXmlConfig(std::string_view text) {
  // Lowering the whole text makes element and attribute names match in any case, and is why the
  // root's name is given in lower case here.
  return Parse(Lowered(text), "particleemitterconfig", ParseXMLElement);
}

void XmlEmitterConfig::ParseXMLElement(Config& config, const pugi::xml_node& element) {
  const std::string_view name = element.name();
  const char* const text = element.attribute("value").value();
  for (const Scalar& scalar : kScalars) {
    if (scalar.name == name) config.*scalar.field = Require(text) * scalar.xmlFactor;
  }
  for (const Share& share : SharesOf(config)) {
    // An element that is present must have the attribute for each of its axes or channels, as each
    // share that matches reads one.
    if (share.name == name) *share.field = Require(element.attribute(share.attribute).value()) * share.xmlFactor;
  }
  // The number in the file is the enumerator's own value, 0 for GRAVITY and 1 for RADIAL, so their
  // order must stay as it is.
  if (name == "emittertype") config.emitterType = Config::EmitterType{Require<int>(text)};
  ApplyCommon(config, name, [text] { return Require(text); });
}

BlendFactor XmlEmitterConfig::GetBlendFunc(int value) {
  using enum BlendFactor;
  // OpenGL numbers these eight factors in a row from 0x300, and the array follows that order. For
  // example 0x303 has offset 3 and gives OneMinusSrcAlpha, while 0x308 has offset 8, past the end,
  // and gives SrcAlpha.
  constexpr int kFirst = 0x300;
  constexpr BlendFactor kFromFirst[] = {SrcColor, OneMinusSrcColor, SrcAlpha, OneMinusSrcAlpha,
                                        DstAlpha, OneMinusDstAlpha, DstColor, OneMinusDstColor};
  if (value == 0 || value == 1) return value == 0 ? Zero : One;
  // The lower bound is tested first, so the index is never negative.
  return value >= kFirst && value - kFirst < std::ssize(kFromFirst) ? kFromFirst[value - kFirst] : SrcAlpha;
}

Config PlistConfig::ParsePlistConfig(std::string_view text) { return Parse(text, "plist/dict", ParseXMLElement); }

// Called for keys and values alike, since both are children of the same dictionary. A key looks
// ahead to its value, and the value's own turn then ends at the name test.
void PlistConfig::ParseXMLElement(Config& config, const pugi::xml_node& element) {
  if (element.type() != pugi::node_element) throw ParticleFormatError("a dictionary holds only elements");
  if (Lowered(element.name()) != "key") return;
  const std::string name = Lowered(element.text().get());
  // The last key without a value gets a null node here, whose type is not an element either, so it
  // throws as well.
  const pugi::xml_node holder = element.next_sibling();
  if (holder.type() != pugi::node_element) throw ParticleFormatError("\"" + name + "\" has no value");

  // Parsed only when a known name asks for it, so an unknown key may be followed by a string or a
  // nested dictionary.
  const Value value = [&] { return Require(holder.text().get()); };
  for (const Scalar& scalar : kScalars) {
    if (scalar.name == name) config.*scalar.field = (scalar.isDirection ? 360 - value() : value()) * scalar.plistFactor;
  }
  for (const Share& share : SharesOf(config)) {
    // The joined names look like "gravityx" or "startcolorred".
    if (std::string(share.name) + share.attribute == name) *share.field = value();
  }
  // Read as a float first, so a type written as "1.0" is accepted too.
  if (name == "emittertype") config.emitterType = Config::EmitterType{ToInt(value())};
  ApplyCommon(config, name, value);
}

}  // namespace tavi
