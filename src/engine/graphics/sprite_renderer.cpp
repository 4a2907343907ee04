/*
 * Draws a sprite on a node, and registers the "sprite" shorthand, which attaches a component that
 * can show one: Image on a canvas, SpriteRenderer elsewhere.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/brush.h"
#include "engine/scene/describe.h"
#include "engine/scene/node_build.h"

namespace tavi {
namespace {

/// The UI's Image is a layer above this one, so it is reached through its description.
void BuildSprite(NodeBuild& build, const Data& value) {
  SpritePtr sprite;
  Read(value, sprite, build.node);
  if (!sprite) return;
  build.SetPicture(sprite->position, sprite->Box());

  const TypeInfo* type = TypeInfo::Find(build.onCanvas ? "Image" : "SpriteRenderer");
  if (!type) value.Fail("nothing can show a sprite here");
  build.node.Attach(type->make());
  // The field reads the same data again for itself. This relies on the component just attached
  // being the last in the list.
  type->FindField("sprite")->read(*build.node.ComponentList().back(), value);
}

// Initialising this constant is what registers the shorthand.
const bool kRegistered = RegisterShorthand("sprite", &BuildSprite);

}  // namespace

TAVI_COMPONENT(SpriteRenderer, Drawable) { TAVI_FIELDS(sprite); }

Rect SpriteRenderer::Bounds() const {
  const Rect box = sprite ? sprite->Box() : Rect();
  // At 100 pixels to a unit, a centred sprite 200 wide spans -1 to 1 before the node's transform.
  return node()->ToWorld().Bounds(Rect::Between(box.Min() / kPixelsPerUnit, box.Max() / kPixelsPerUnit));
}

void SpriteRenderer::Draw(Brush& brush) {
  if (sprite) brush.Picture(*sprite, 1 / kPixelsPerUnit);
}

}  // namespace tavi
