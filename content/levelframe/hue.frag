// Turns a picture round the colour wheel: `_Hue` in degrees, then `_Saturation` and `_Value` as factors, each kept
// within 0 and 1. Grey stays grey whatever the hue, and a saturation of 0 makes any colour grey.
uniform float _Hue, _Saturation, _Value;

vec3 ToHsv(vec3 c) {
  float high = max(c.r, max(c.g, c.b));
  float low = min(c.r, min(c.g, c.b));
  float range = high - low;
  float hue = 0.0;
  if (range > 0.0) {
    if (high == c.r) {
      hue = mod((c.g - c.b) / range, 6.0);
    } else if (high == c.g) {
      hue = (c.b - c.r) / range + 2.0;
    } else {
      hue = (c.r - c.g) / range + 4.0;
    }
  }
  return vec3(hue / 6.0, high > 0.0 ? range / high : 0.0, high);
}

vec3 ToRgb(vec3 hsv) {
  vec3 k = mod(vec3(5.0, 3.0, 1.0) + hsv.x * 6.0, 6.0);
  return hsv.z - hsv.z * hsv.y * clamp(min(k, 4.0 - k), 0.0, 1.0);
}

vec4 Shade() {
  vec4 texel = texture2D(_Image, vUv) * vColor;
  if (texel.a <= 0.0) return vec4(0.0);
  vec3 hsv = ToHsv(texel.rgb / texel.a);
  hsv.x = fract(hsv.x + _Hue / 360.0);
  hsv.y = clamp(hsv.y * _Saturation, 0.0, 1.0);
  hsv.z = clamp(hsv.z * _Value, 0.0, 1.0);
  return vec4(ToRgb(hsv) * texel.a, texel.a);
}
