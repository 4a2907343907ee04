#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"

namespace tavi {

class Image;

/// A component whose pages the dots can turn.
class IPage {
 public:
  virtual void ShowPage(int index) = 0;

 protected:
  ~IPage() = default;
};

/// A centred row of dots, one for each page.
class PageIndicator final : public Component {
 public:
  /// Replaces the dots. It needs both sprites.
  void Build(int count);
  void ShowPage(int pageIndex);
  void OnPageItemClick(Ref<Node> dot);

  Ref<Component> iPage;  ///< An IPage.
  SpritePtr defaultState, selectedState;
  bool interactive = true;  ///< A tap on a dot turns to its page.
  float space = 0;
  Color color;
  MaterialPtr material;

 private:
  Ref<Image> AddDot(float x);

  std::vector<Ref<Image>> dots_;
  int page_ = 0;
};

}  // namespace tavi
