/*
 * Keeps a row of dots in step with a pager. Build lays out the dots and marks the remembered page,
 * ShowPage swaps their sprites, and a tap goes to the pager behind iPage, not straight to the
 * dots.
 */
#include "frame/widgets/page_indicator.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace tavi {

TAVI_COMPONENT(PageIndicator, Component) {
  TAVI_FIELDS(defaultState, selectedState, interactive, space, color, material);
}

void PageIndicator::Build(int count) {
  if (!defaultState || !selectedState) return;
  for (const Ref<Image> dot : std::exchange(dots_, {})) DestroyNow(dot);
  const float pitch = defaultState->Size().x + space;
  // Offsets are centred on zero: with a pitch of 40, three dots stand at -40, 0 and 40, and two at
  // -20 and 20.
  for (int i = 0; i < count; ++i) dots_.push_back(AddDot(pitch * static_cast<float>(2 * i - (count - 1)) / 2));
  ShowPage(page_);
}

Ref<Image> PageIndicator::AddDot(float x) {
  const Ref<Node> dot = Node::Create("PageItem", node());
  dot->SetSize(defaultState->Size());
  dot->SetAnchoredPosition({x, 0});
  if (interactive) dot->Add<Button>()->onClick.Add(this, [this, dot] { OnPageItemClick(dot); });
  const Ref<Image> image = dot->Add<Image>();
  image->preserveAspect = true;
  image->color = color;
  image->material = material;
  return image;
}

void PageIndicator::ShowPage(int pageIndex) {
  // Remembered even while there are no dots, so that a later Build can mark it.
  page_ = pageIndex;
  for (int i = 0; i < std::ssize(dots_); ++i) dots_[i]->SetSprite(i == page_ ? selectedState : defaultState);
}

// The dot's place among its siblings serves as the page number, so the dots must come first under
// this node, in page order.
void PageIndicator::OnPageItemClick(Ref<Node> dot) {
  if (auto* pages = dynamic_cast<IPage*>(iPage.Get())) pages->ShowPage(dot->SiblingIndex());
}

}  // namespace tavi
