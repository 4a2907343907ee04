#pragma once

#include "engine/ui/image.h"

namespace tavi {

/// A gauge: it fills an image to its value, and keeps a handle at the edge of the filled part. Only code moves it.
class Slider : public Component {
 public:
  float Value() const { return value_; }
  /// Clamped to [0, 1].
  void SetValue(float value);

  Ref<Image> fill;
  /// Optional. It moves only along the fill's direction.
  Ref<Node> handle;

 protected:
  void Created() override { Show(); }

 private:
  void Show();

  float value_ = 0;
};

}  // namespace tavi
