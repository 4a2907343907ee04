/*
 * Draws a texture as a single quad over the node's rectangle, and can size the node to that
 * texture.
 */
#include "engine/ui/raw_image.h"

#include "engine/graphics/brush.h"
#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(RawImage, Graphic) { TAVI_FIELDS(texture); }

void RawImage::SetNativeSize() {
  if (texture) node()->SetSize(texture->Size());
}

void RawImage::Draw(Brush& brush) { brush.Quad(texture.get(), node()->LocalRect()); }

}  // namespace tavi
