// Shows a hidden picture wherever there is paint.
uniform sampler2D _SourceTex, _RenderTex, _MaskTex;
uniform vec4 _Color;
uniform float _Alpha, _Cutoff;

vec4 Shade() {
  float opacity = texture2D(_RenderTex, vUv).a * _Alpha * texture2D(_MaskTex, vUv).a;
  vec4 color = texture2D(_SourceTex, vUv, -0.5) * vColor * vec4(_Color.rgb, 1.0) * opacity;
  if (color.a < _Cutoff) discard;
  return color;
}
