/*
 * Turns a value into the fill amount of an image and then sets the handle at the edge of what is
 * filled, so the fill must be updated first.
 */
#include "engine/ui/slider.h"

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(Slider, Component) {
  TAVI_FIELDS(fill, handle);
  type.Property<&Self::Value, &Self::SetValue>("value");
}

void Slider::SetValue(float value) {
  value_ = Clamp01(value);
  Show();
}

void Slider::Show() {
  if (!fill) return;
  fill->SetFillAmount(value_);
  if (!handle) return;

  const Side from = fill->fillFrom;
  const int axis = from == Side::Left || from == Side::Right ? 0 : 1;
  const Rect filled = fill->FilledRect();
  const Affine fillToHandleParent = handle->Parent()->PoseIn(this).Inverse() * fill->node()->PoseIn(this);
  // The handle is moved in the fill's space, where only the coordinate along the fill changes,
  // even if the two are turned differently.
  Vec2 place = fillToHandleParent.Inverse().Point(handle->LocalPosition());
  place[axis] = (from == Side::Left || from == Side::Bottom ? filled.Max() : filled.Min())[axis];
  handle->SetLocalPosition({fillToHandleParent.Point(place), handle->LocalPosition().z});
}

}  // namespace tavi
