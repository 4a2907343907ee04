// Step 5: the quilt, the three toys that the baby dreams of, and a lullaby.

#include <array>

#include "engine/graphics/sprite_renderer.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"
#include "level1/game_view_controller.h"
#include "tools/sprite/sprite_drag.h"

namespace tavi::Level1 {
namespace {

// One line of thanks per toy, read at curToy_ before it moves on. kToyCount follows this list, so
// another toy needs an entry here, a child of "Pao", and nodes of the same name under "Toys" and
// "ToysPos".
constexpr std::array kThanksForToy{"47", "29_1", "35"};
constexpr int kToyCount = kThanksForToy.size();

constexpr float kCrankSpeed = -180;  // Degrees a second.
constexpr float kArrowsTime = 1;
constexpr float kWindingTime = 2.5f;

}  // namespace

void GameViewController::OnToolSleepClick(Ref<UIToolCompleteCheck> step) {
  BeginStep(step);
  const Ref<CollisionTriggerTool> quilt = SceneTool("QuiltTool");
  ObsDomoveInAndWait(quilt, {.aim = quilt->colliders[0]});
  Say({"44", "level1/quilt"});  // "Slide it over, and tuck it in!"
}

Routine GameViewController::OnToolQuiltHover(Ref<CollisionTriggerTool> quilt) {
  HideHandTip();
  PlayTool("cloth");
  co_await OnToolMoveHover(quilt, {.during = 0.3f});
  quilt->node()->SetActive(false);
  PlayAt(pars[kCared], quilt);
  React(animBg2, "tuck_in", "lying");
  React(keeperRoom);

  PlayTool("thought_bubble");
  co_await Scale(bg2->Find("Pao"), 1, 1);
  co_await ObsDomoveInAndWait(bg2->Find("Toys"));
  PlayVo(45);  // "Which one would Tavi like?"
  AskForToy();
}

/// The toys, their dream pictures and their lines share their names.
Ref<Node> GameViewController::WantedToy() const {
  return bg2->Find("Toys")->Find(bg2->Find("Pao")->Child(curToy_)->name);
}

void GameViewController::AskForToy() {
  ShowHandTip(WantedToy(), bg2->Find("Pao"));
  QueueVo("level1/" + WantedToy()->name);
}

Routine GameViewController::OnToolToyHover(Ref<SpriteDrag> toy) {
  // After the third toy curToy_ is 3 and nothing is wanted, so a late drag ends here, before
  // WantedToy() looks for a fourth.
  if (curToy_ >= kToyCount) co_return;
  HideHandTip();
  toy->PauseDragState();
  if (toy->node() != WantedToy()) co_return co_await RefuseToy(toy);

  co_await GiveToy(toy);
  // Raised before the choice: 1 and 2 lead to another dream, which finds curToy_ already at its
  // picture, and 3 leads to the music box.
  co_await (++curToy_ < kToyCount ? DreamOfNextToy() : OfferMusicBox());
}

Routine GameViewController::RefuseToy(Ref<SpriteDrag> toy) {
  PlayVo(46);  // "Not that one! Look in her dream bubble."
  PlayTool("infant_cry");
  React(animBg2, "3_cry", "lying");
  toy->BackPosition();
  co_await Seconds(toy->backDuring);
  // Another toy may have been given during the wait, even the last one, so the count is checked
  // again and the tip shows the toy wanted now.
  if (curToy_ < kToyCount) ShowHandTip(WantedToy(), bg2->Find("Pao"));
}

Routine GameViewController::GiveToy(Ref<SpriteDrag> toy) {
  const BlockLayer::Hold blocker;
  StopSounds();
  PlayVo(kThanksForToy.at(curToy_));
  PlayTool("baby_smile");
  React(animBg2, "4_happy", "lying");
  React(keeperRoom);

  const Ref<Node> inBed = bg2->Find("ToysPos")->Find(toy->node()->name);
  co_await Move(toy, Vec2(inBed->Position()), 0.3f);
  // The dragged toy only flies to the bed. It goes back unseen and untouchable, and the node of
  // its name in "ToysPos" takes its place there.
  toy->BackPosition(DragBackEffect::TweenScale, 0.2f);
  toy->touchEnable = false;
  toy->Get<SpriteRenderer>()->color = Color::Clear();  // Its wagon stays empty.
  PlayAt(pars[kCared], inBed);
  co_await Scale(inBed, 0.5f, 0.5f);
}

Routine GameViewController::DreamOfNextToy() {
  const Ref<Node> dream = bg2->Find("Pao");
  PlayTool("thought_bubble");
  // curToy_ has moved on, so the picture before it is the toy just given. Only the second fade is
  // awaited, but both take half a second and so they cross.
  Fade(dream->Child(curToy_ - 1)->Get<SpriteRenderer>(), 0, 0.5f);
  co_await Fade(dream->Child(curToy_)->Get<SpriteRenderer>(), 1, 0.5f);
  AskForToy();
}

Routine GameViewController::OfferMusicBox() {
  HideHandTip();
  bg2->Find("Pao")->SetActive(false);
  DoMoveAway(bg2->Find("Toys"));
  co_await Scale(bg2->Find("MusicBox"), 2, 0.45f);

  const Ref<Node> arrows = bg2->Find("MusicBox/circleAnim");
  arrows->SetActive(true);
  // A relative full turn in 2 seconds, 180 degrees a second like the crank. Linear easing keeps it
  // from slowing where the loops join.
  RotateLocal(arrows, -360, 2).Relative().SetEase(Ease::Linear).SetLoops(kForever);
  bg2->Find("MusicBox/Handle")->SetActive(true);
  PointAtHandle();
  QueueVo(49);  // "Turn the handle around and around to play a song!"
}

void GameViewController::PointAtHandle() {
  const Ref<Node> knob = bg2->Find("MusicBox/0/Knob");
  const Vec3 axle = knob->Parent()->Position();
  const Vec3 arm = knob->Position() - axle;
  // The arm turned by a quarter clockwise: with the knob at (1, 0) from the axle, the hand goes to
  // (0, -1).
  ShowHandTip(knob, axle + Vec3(arm.y, -arm.x, 0));
}

Routine GameViewController::OnToolHandleHover(Ref<SpriteDrag> handle) {
  const Ref<Node> box = bg2->Find("MusicBox");
  const Ref<Node> crank = box->Find("0");
  HideHandTip();
  PlayRubbing("Tool/spin");
  React(box->InChildren<Bone2D::Armature>(), "turning");
  // Each call adds one frame's turn and time. Dropping the handle doesn't reset musicNum_, so the
  // winding can be done in several drags.
  crank->SetLocalAngles(crank->LocalAngles() + Vec3(0, 0, kCrankSpeed * Time::Delta()));
  musicNum_ += Time::Delta();
  if (musicNum_ > kArrowsTime) box->Find("circleAnim")->SetActive(false);
  if (musicNum_ < kWindingTime) co_return;

  StopSounds();
  // musicNum_ stays over the limit, so the drag is paused before the first wait; another call
  // would run the ending again.
  handle->PauseDragState();
  box->Find("circleTip")->SetActive(false);
  co_await Scale(box, 0, 0.45f);
  co_await FallAsleep();
}

void GameViewController::OnDropHandle() {
  StopSounds();
  PointAtHandle();
}

Routine GameViewController::FallAsleep() {
  AudioManager::Instance()->StopBgMusic();
  PlayTool("music_box");
  PlayTool("infant_sleep", 4.5f);
  bg2->Find("ToysPos/2")->InChildren<ParticleSystem>()->Play();
  keeperRoom->PlayAnimation("goodnight", kBlend);
  // Only this animation is awaited, so its length decides when the lullaby is cut and the step
  // ends.
  co_await animBg2->PlayThrough("51", kBlend);
  StopSounds();
  EndStep(kSleepStep);
}

}  // namespace tavi::Level1
