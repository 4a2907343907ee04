#pragma once

namespace tavi {

/// The numbers are those of the material properties "_BlendSrc" and "_BlendDst".
enum class BlendFactor : unsigned char {
  Zero,
  One,
  DstColor,
  SrcColor,
  OneMinusDstColor,
  SrcAlpha,
  OneMinusSrcColor,
  DstAlpha,
  OneMinusDstAlpha,
  SrcAlphaSaturate,
  OneMinusSrcAlpha,
};

/// How what is drawn, which is always premultiplied, meets what is there.
struct Blend {
  BlendFactor source = BlendFactor::One, destination = BlendFactor::OneMinusSrcAlpha;

  static constexpr Blend Replace() { return {BlendFactor::One, BlendFactor::Zero}; }
  friend bool operator==(Blend, Blend) = default;
};

}  // namespace tavi
