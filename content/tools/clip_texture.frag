// Shows a picture only inside a SpriteTextureRectMask's window, and there only where its mask picture is solid.
uniform sampler2D _MaskTex;
uniform vec4 _ClipRect, _ClipRect2;
uniform float _ClipRectIsSized;

float Between(vec2 corner, vec2 opposite) {
  vec2 inside = step(min(corner, opposite), vWorld) * step(vWorld, max(corner, opposite));
  return inside.x * inside.y;
}

vec4 Shade() {
  vec2 size = _ClipRect.zw - _ClipRect.xy * (1.0 - _ClipRectIsSized);
  if (size.x * size.y == 0.0) return vec4(0.0);
  float mask = texture2D(_MaskTex, (vWorld - _ClipRect.xy) / size).a * Between(_ClipRect.xy, _ClipRect.xy + size);
  return texture2D(_Image, vUv, -0.5) * vColor * mask * Between(_ClipRect2.xy, _ClipRect2.zw);
}
