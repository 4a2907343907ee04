// A pen, or a surface that shows what was painted on it.
uniform sampler2D _MaskTex;
uniform vec4 _Color;
uniform float _Alpha, _Cutoff;

// Rounding must not cost a solid pen its pixels at a cut-off of 1.
const float kSlack = 0.5 / 255.0;

vec4 Shade() {
  float opacity = _Color.a * _Alpha * texture2D(_MaskTex, vUv).a;
  vec4 color = texture2D(_Image, vUv) * vColor * vec4(_Color.rgb, 1.0) * opacity;
  if (color.a + kSlack < _Cutoff) discard;
  return color;
}
