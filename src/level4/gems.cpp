// Step 4: four gems raked out of the sand and picked up with the tweezers, and then brushed clean in their mini-game.

#include <algorithm>

#include "engine/core/parse.h"
#include "engine/graphics/sprite_renderer.h"
#include "frame/audio/audio_manager.h"
#include "level4/game_view_controller.h"
#include "levelframe/minigame/mini_game.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi::Level4 {
namespace {

constexpr int kGems = 4;
constexpr char kCleanStone[] = "MakeCleanStonePopup";

/// The place that a hover is over, taken out of the tool's list for good.
void UseUp(CollisionTriggerTool& tool, Ref<Collider> place) {
  // The place is overwritten with null, not erased, so the other places keep their indices. With
  // the first of four used, the list reads null, b, c, d, and GetColPos passes over the null and
  // returns the position of b.
  std::ranges::replace(tool.colliders, place, Ref<Collider>());
  tool.RemoveCurrentCollider();
}

}  // namespace

Vec3 GameViewController::GetColPos(Ref<CollisionTriggerTool> tool) {
  for (const Ref<Collider> place : tool->colliders) {
    if (place) return place->node()->Position();
  }
  return Vec3(0);
}

void GameViewController::OnToolGemsClick(Ref<UIToolCompleteCheck> step) {
  React(animWenna, "wave");
  // The step's touch is off while the gems are gathered, and comes back on when the tweezers have
  // finished with gemNum_ at 4. A click with a count above 0 therefore opens the brushing game
  // again instead of handing out the rake.
  if (gemNum_ > 0) {
    HideHandClickTip();
    MiniGame::ShowForStep(kCleanStone, tools[kGemsStep]->node(), &GameViewController::OnEndBrushStone);
    return;
  }
  PlayVo(186);
  HideHandClickTip();
  step->SetTouchEnable(false);
  HideFirstBar();
  const Ref<CollisionTriggerTool> rake = SceneTool("RakeTool");
  ObsDomoveInAndWait(rake, {.aim = rake->colliders[0], .delay = 0.2f});
}

Routine GameViewController::OnToolRakeHover(Ref<CollisionTriggerTool> rake) {
  HideHandTip();
  HideArrow(rake);
  const Ref<Collider> place = rake->currentCollider;
  // The gem's place within its heap shifts the rake's stop: a gem at (0.2, 0.1) gives an offset of
  // (1.0, 0.4).
  const Vec2 gem = place->node()->Find("gem")->LocalPosition();
  co_await OnToolMoveHover(rake, {.offset = gem + Vec2(0.8f, 0.3f)});

  const Ref<Bone2D::Armature> look = rake->node()->InChildren<Bone2D::Armature>();
  look->PlayAnimationByIndex(1, Callback<>(this, [look] { look->PlayAnimationByIndex(0); }));
  co_await Seconds(0.5f);
  place->node()->InChildren<ParticleSystem>()->Play();
  PlayTool("shovel", 0.2f);
  PlayTool("drop", 0.5f);
  co_await Fade(place->node()->Get<SpriteRenderer>(), 0, 1).SetDelay(0.2f);

  // Done before the hint below, as GetColPos would otherwise return the place just raked.
  UseUp(*rake, place);
  rake->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
  co_await Seconds(0.5f);
  if (++gemNum_ < kGems) {
    rake->SetDragEnable(true);
    co_return ShowHandTip(rake, GetColPos(rake));
  }
  PlayVo(187);
  React(animTavi, "surprised");
  React(animWenna, "talk");
  co_await DoMoveAway(rake);
  rake->node()->SetActive(false);
  // The rake and the tweezers share this counter. Left at 4, it would become 5 at the first gem
  // picked up and end the tweezers' turn there.
  gemNum_ = 0;
  const Ref<CollisionTriggerTool> tweezers = SceneTool("GemTweezersTool");
  co_await ObsDomoveInAndWait(tweezers, {.aim = tweezers->colliders[0], .delay = 0.2f});
  PlayVo(188);
}

Routine GameViewController::OnToolGemTweezersHover(Ref<CollisionTriggerTool> tweezers) {
  HideHandTip();
  HideArrow(tweezers);
  const Ref<Collider> place = tweezers->currentCollider;
  const Ref<Node> gem = place->node()->Find("gem");
  co_await OnToolMoveHover(tweezers, {.offset = Vec2(gem->LocalPosition()) + Vec2(0.5f, 0.6f)});

  const Ref<Bone2D::Armature> look = tweezers->node()->InChildren<Bone2D::Armature>();
  co_await look->PlayThrough(1);
  gem->SetActive(false);
  // The place's name serves as the index of the picture in the tweezers: "2" shows display 2. A
  // name that is no number gives -1, the value used below to empty the slot.
  look->ChangeSlotDisplayIndex("digdamend", ParseNumber<int>(place->node()->name).value_or(-1));
  AudioManager::Instance()->PlaySoundEffect("Tool/gem", 0.6f, 0);
  const Ref<Node> dish = Stage(1)->Find("Gems");
  // The new parent comes first, because the position and scale set next are relative to it.
  gem->SetParent(dish);
  gem->SetLocalPosition(Vec3(0));
  gem->SetLocalScale(0.6f);
  look->PlayAnimationByIndex(0);
  co_await MoveX(tweezers->node(), 8, 0.6f).SetEase(Ease::InBack);

  // Emptied only when the move is over, so the gem travels along with the tweezers.
  look->ChangeSlotDisplayIndex("digdamend", -1);
  UseUp(*tweezers, place);
  if (++gemNum_ < kGems) {
    tweezers->drager()->BackPosition();
    co_await Seconds(0.5f);
    tweezers->SetDragEnable(true);
    co_return ShowHandTip(tweezers, GetColPos(tweezers));
  }
  Rejoice();
  ShowFirstBar();
  MiniGame::ShowForStep(kCleanStone, tools[kGemsStep]->node(), &GameViewController::OnEndBrushStone);
  // Lets a tap on the step reach OnToolGemsClick again, which then reopens the brushing game.
  checkTools[kGemsStep]->SetTouchEnable(true);
}

Routine GameViewController::OnEndBrushStone() {
  tools[kGemsStep]->SetEnabled(false);
  co_await Seconds(2.5f);
  GoOnStory();
}

}  // namespace tavi::Level4
