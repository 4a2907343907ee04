/*
 * Each mask writes its limit into the DrawEffects it is handed, a world-space box or a graphic.
 */
#include "engine/ui/mask.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"

namespace tavi {

TAVI_COMPONENT(RectMask, Component) {}
TAVI_COMPONENT(Mask, Component) { TAVI_FIELDS(showGraphic); }

void RectMask::Modify(DrawEffects& effects) const {
  const Ref<Image> image = Get<Image>();
  // A turned node is clipped to the upright box round it.
  effects.clip = node()->ToWorld().Bounds(image ? image->FilledRect() : node()->LocalRect());
}

void Mask::Modify(DrawEffects& effects) const {
  effects.mask = Get<Graphic>().Get();
  effects.hideMask = !showGraphic;
}

}  // namespace tavi
