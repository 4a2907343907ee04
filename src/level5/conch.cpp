// Step 4: the conch found in its game, and its seven pearls set one by one.

#include <string>

#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/particle_system.h"
#include "level5/game_view_controller.h"
#include "levelframe/minigame/mini_game.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/sprite/sprite_drag.h"
#include "tools/sprite/sprite_drag_hover_listener.h"

namespace tavi::Level5 {
namespace {

constexpr int kPearls = 7;

/// A pearl's name is the number of its place.
Ref<Node> MarkOf(Ref<Node> conch, Ref<Node> pearl) { return conch->Child(std::stoi(pearl->name))->Find("Arrow"); }

}  // namespace

void GameViewController::OnToolConchClick(Ref<UIToolCompleteCheck> step) {
  PlayVo(224);
  // Again, after a game given up.
  MiniGame::ShowForStep("MakeConchPopup", step->node(), &GameViewController::OnEndConch);
}

Routine GameViewController::OnEndConch() {
  tools[kConchStep]->SetEnabled(false);
  HideFirstBar();
  bg->Find("mask")->SetActive(true);
  const Ref<Node> pearls = bg->Find("Pearls");
  // The handlers are attached before the pearls slide in, so a pearl picked up at once already
  // shows its mark.
  for (const Ref<Node>& pearl : pearls->Children()) {
    HoveCallBack& events = pearl->Get<SpriteDragHoverListener>()->callBack;
    events.OnPickEvent.Add(this, &GameViewController::OnPickPearl);
    events.OnDropEvent.Add(this, &GameViewController::OnDropPearl);
    events.OnHoverEnterEvent.Add(this, &GameViewController::OnPearlHover);
  }
  co_await ObsDomoveInAndWait(conch, {.delay = 0.2f});
  co_await ObsDomoveInAndWait(pearls, {.delay = 0.2f});
  PointAtNextPearl();
  PlayVo(226);
}

void GameViewController::PointAtNextPearl() {
  // The first child is always a pearl still to be set, because OnPearlHover moves each finished
  // one over to the conch. A pearl named 3 belongs to the conch's child 3; a name that is no
  // number makes stoi throw.
  const Ref<Node> next = bg->Find("Pearls")->Child(0);
  ShowHandTip(next, conch->Child(std::stoi(next->name)));
}

void GameViewController::OnPickPearl(Ref<Node> pearl) { MarkOf(conch, pearl)->SetLocalScale(1); }

void GameViewController::OnDropPearl(Ref<Node> pearl) { MarkOf(conch, pearl)->SetLocalScale(0); }

Routine GameViewController::OnPearlHover(Ref<Node> pearl, Ref<Node> place) {
  HideHandTip();
  // Called directly to hide the mark, as the pearl is now taken out of the child's hand.
  OnDropPearl(pearl);
  pearl->Get<SpriteDrag>()->PauseDragState();
  Scale(pearl, 1, 0.3f);
  co_await Move(pearl, place->Position(), 0.3f);

  Cheer(kPearlSet, place);
  pearl->SetParent(conch);
  // Pearls one to six lead on to the next; the seventh must not, since no child is left to point
  // at.
  if (++pearlNum_ < kPearls) co_return PointAtNextPearl();
  co_await CloseConch();
}

Routine GameViewController::CloseConch() {
  const Ref<Node> line = conch->Find("line");
  line->SetActive(true);
  PlayTool("link");
  // The delay counts into the wait, so what follows starts after 6.5 seconds.
  co_await Fade(line->Get<SpriteRenderer>(), 1, 0.5f).SetDelay(6);

  PlayVo(228);
  PlayAt(Shine("conchFinally"), conch);
  PlayMagicLoop();
  TaviAnswers();
  conch->Find("line/0")->SetActive(false);
  co_await Scale(conch, 0, 0.5f).SetDelay(1);
  // Undoes the mask that OnEndConch switched on, once the conch has shrunk out of sight.
  bg->Find("mask")->SetActive(false);
  EndStep(kConchStep);
}

}  // namespace tavi::Level5
