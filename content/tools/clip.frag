// Shows a picture only inside a SpriteMask's window.
uniform vec4 _MaskClip;

vec4 Shade() {
  vec2 inside = step(min(_MaskClip.xy, _MaskClip.zw), vWorld) * step(vWorld, max(_MaskClip.xy, _MaskClip.zw));
  return texture2D(_Image, vUv, -0.5) * vColor * inside.x * inside.y;
}
