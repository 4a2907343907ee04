/*
 * Carries a popup from its making to its end in a chain of routines. Begin starts Open, which
 * pauses the game, hides the panel and dims the page; StartPreLoad then leads to PreloadAndAppear,
 * which loads the images and moves the panel in. Close starts Leave, which plays the way back,
 * resumes the game through OnClose and destroys the node. The animation type picks the movement at
 * each stage, so HideContainer, MoveIn and MoveOut must agree on it.
 */
#include "frame/popups/base_pop_up.h"

#include "engine/input/input.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/scene/loader.h"
#include "engine/ui/graphic.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/base_view.h"
#include "frame/pages/block_layer.h"
#include "frame/popups/dialogs.h"
#include "frame/popups/director.h"

namespace tavi {
namespace {

// Anchored positions that are off the screen.
constexpr float kAbove = 1200;
constexpr float kBeside = 800;
/// A tap that comes this soon after a popup has gone was meant for it, most often a second tap at a chat or a cross:
/// it must not reach the page, whose home button would leave the level at once.
constexpr float kAfterGoing = 0.6f;

}  // namespace

TAVI_COMPONENT(BasePopUp, ImageOwner) {
  TAVI_FIELDS(mask, container, animType, animDisables, checkViewLoaded, onStartEvent, onShowEvent, onCloseEvent,
              closeEvent);
  TAVI_METHODS(Close);
}

Ref<Node> BasePopUp::Make(std::string_view name, Ref<Node> from) {
  const Ref<Node> root = Instantiate(name, Node::FindByTag("Canvas"));
  if (!root) return {};
  root->SetLocalScale(1);
  root->SetLocalPosition({});
  if (const Ref<BasePopUp> popup = root->Get<BasePopUp>()) popup->scaleCenter = from;
  return root;
}

void BasePopUp::Close() { Start(Leave()); }

// An override has to call this one, or the pause sent by Open is never matched by a resume.
void BasePopUp::OnClose() {
  onCloseEvent.Raise();
  Messenger::Dispatch(Director::EVENT_RESUME);
}

Routine BasePopUp::Open() {
  Messenger::Dispatch(Director::EVENT_PAUSE);
  // Taken before HideContainer shifts the panel, as MoveIn needs the place it had in the template.
  containerPos_ = container->Position();
  SetTouchable(false);
  mask->color = Color::Clear();
  HideContainer();
  // This kind leaves the backdrop clear, and waits as long as the fade of the others takes.
  if (animType == AnimType::LeftToRight) {
    co_await Seconds(0.4f);
  } else {
    co_await Fade(mask, 0.5f, 0.4f);
  }
  co_await Seconds(animType == AnimType::Scale ? 0.4f : 0.1f);
  while (checkViewLoaded && !checkViewLoaded->isPreloaded()) co_await EndOfFrame();
  StartPreLoad();
}

Routine BasePopUp::PreloadAndAppear() {
  co_await PreloadImages();
  // The images are loaded and the panel is still hidden, so whatever OnStart changes is not seen
  // to change.
  OnStart();
  co_await Seconds(0.05f);
  PlaySound("UI/pop_up_open");
  co_await MoveIn();
  SetTouchable(true);
  OnShow();
}

Routine BasePopUp::Leave() {
  // Covers the whole way out: 0.5 s of waiting, 0.6 s of movement and 0.35 s of fading make 1.45
  // s, just under the 1.5 s.
  BlockLayer::ShowFor(1.5f);
  co_await Seconds(0.5f);
  PlaySound("UI/pop_up_close");
  co_await MoveOut();
  co_await Fade(mask, 0, 0.35f);
  OnClose();
  // The first block has only about 0.05 s left by now, so a new one is needed to catch a late tap.
  BlockLayer::ShowFor(kAfterGoing);
  Destroy(node());
}

void BasePopUp::HideContainer() {
  const Vec2 place = container->AnchoredPosition();
  switch (animType) {
    case AnimType::TopToCenter:
      return container->SetAnchoredPosition({place.x, kAbove});
    case AnimType::LeftToRight:
      return container->SetAnchoredPosition({kBeside, place.y});
    case AnimType::Scale:
      return container->SetLocalScale(0);
  }
}

Routine BasePopUp::MoveIn() {
  if (animType == AnimType::TopToCenter) {
    co_await MoveAnchoredY(container, 0, 0.6f);
  } else if (animType == AnimType::LeftToRight) {
    co_await MoveAnchoredX(container, containerPos_.x, 0.6f).SetEase(Ease::Linear);
  } else {
    if (scaleCenter) {
      container->SetPosition(scaleCenter->Position());
      // Not awaited, so that it runs alongside the scaling below, which takes the same 0.8 s and
      // ends the routine.
      Move(container, containerPos_, 0.8f).SetEase(Ease::OutQuart);
    }
    co_await Scale(container, 1, 0.8f).SetEase(Ease::OutQuart);
  }
}

Routine BasePopUp::MoveOut() {
  if (animType == AnimType::TopToCenter) {
    co_await MoveAnchoredY(container, kAbove, 0.6f);
  } else if (animType == AnimType::LeftToRight) {
    closeEvent.Raise();
    // Goes on to the side opposite the one it came from: in from 800, out to -800.
    co_await MoveAnchoredX(container, -kBeside, 0.6f).SetEase(Ease::Linear);
  } else {
    if (scaleCenter) Move(container, scaleCenter->Position(), 0.6f).SetEase(Ease::OutQuart);
    co_await Scale(container, 0, 0.6f).SetEase(Ease::OutQuart);
  }
}

void BasePopUp::SetTouchable(bool touchable) {
  for (const Ref<Graphic> graphic : animDisables) {
    // Entries may be empty and are passed over.
    if (graphic) graphic->SetTakesHits(touchable);
  }
}

// Searches from the root, so it finds a popup wherever it hangs, and also one that is still
// loading or already leaving.
bool SomethingIsInFront() {
  const Node& root = Node::Root();
  return root.InChildren<BasePopUp>() || root.InChildren<Dialog>() || root.InChildren<BlockLayer>() || Input::Modal();
}

}  // namespace tavi
