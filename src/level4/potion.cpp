// Step 2, in the dark trench: three powders and water in a bowl, stirred into a potion, and a stick dipped in it and
// struck on the flint, whose flame lights the shell lamp.

#include <algorithm>

#include "engine/core/time.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"
#include "level4/game_view_controller.h"
#include "level4/stories.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/sprite/sprite_drag.h"
#include "tools/sprite/sprite_tool.h"

namespace tavi::Level4 {
namespace {

constexpr int kSpoonfuls = 3;
// Alpha a second: from 0 to kStirred takes 3 seconds of stirring.
constexpr float kStirSpeed = 0.3f;
/// How far the potion shows once it is stirred.
constexpr float kStirred = 0.9f;
/// After the hand-over to the mid story: the fire's sparkle, and the end of its silent first row.
constexpr float kFireSparkle = 6.3f;
constexpr float kFireLightsUp = 6.667f;

}  // namespace

Routine GameViewController::OnToolLightClick(Ref<UIToolCompleteCheck> /*step*/) {
  React(animWenna, "wave");
  HideHandClickTip();
  PlayVo(173);
  HideFirstBar();
  const Ref<Node> trench = Stage(1);
  const Ref<Node> tray = trench->Find("medicine");
  co_await ObsDomoveInAndWait(tray, {.delay = 0.2f});
  co_await ObsDomoveInAndWait(trench->Find("bowl"), {.delay = 0.2f});
  const Ref<CollisionTriggerTool> spoon = SceneTool("SpoonTool");
  co_await ObsDomoveInAndWait(spoon, {.aim = tray, .delay = 0.2f});
  // The spoon can be dragged only once the tray, the bowl and the spoon itself have arrived, one
  // after the other.
  spoon->drager()->SetEnabled(true);
}

// Handles both halves of a spoonful. Whether "color" is active tells if the spoon is full;
// colliders[0] is the bowl, and the other targets are the heaps.
Routine GameViewController::OnToolSpoonHover(Ref<CollisionTriggerTool> spoon) {
  const Ref<Node> color = spoon->node()->Find("color");
  const Ref<Node> bowl = Stage(1)->Find("bowl");
  const bool full = color->IsActiveSelf();
  // A full spoon counts only over the bowl and an empty one only over a heap. A full spoon over a
  // heap compares true with false and is ignored.
  if (full != (spoon->currentCollider == spoon->colliders[0])) co_return;
  HideHandTip();

  if (!full) {
    const Ref<Collider> heap = spoon->currentCollider;
    const Ref<Node> powder = heap->node()->Find("0");
    co_await OnToolMoveHover(spoon, {.offset = {0.4f, 1}});
    co_await Move(spoon->node(), spoon->node()->Position() - Vec3(0, 0.2f, 0), 0.3f);
    color->SetActive(true);
    PlayTool("wipe");
    // The spoon takes on the heap's picture, and the bowl later takes it from the spoon, so the
    // colour in the bowl matches the heap that was chosen.
    color->Get<Image>()->SetSprite(powder->Get<SpriteRenderer>()->sprite);
    powder->SetActive(false);
    // Each heap gives one spoonful and then stops being a target.
    spoon->TempRemoveTargetCollider(heap);
    spoon->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
    // The spoon is freed for dragging only after its half-second trip back.
    co_await Seconds(0.5f);
    spoon->SetDragEnable(true);
    ShowHandTip(spoon, spoon->colliders[0]);
    co_return PlayVo("level4/spoon");
  }

  // medicineNum_ picks the next free place in the bowl, and the spoon is shifted by that place's
  // local position: a slot at (0.2, 0) gives an offset of (0.6, 1).
  const Ref<Node> slot = bowl->Find("0")->Child(medicineNum_);
  co_await OnToolMoveHover(spoon, {.offset = Vec2(0.4f, 1) + Vec2(slot->LocalPosition())});
  const Ref<Node> sparkle = spoon->node()->Find("Part");
  sparkle->SetActive(true);
  const Ref<Image> picture = color->Get<Image>();
  Fade(picture, 0, 1);
  PlayTool("add_powder");
  slot->Get<SpriteRenderer>()->sprite = picture->GetSprite();
  slot->SetActive(true);
  slot->SetLocalScale(0);
  co_await Scale(slot, 1, 1);
  // The fade left the picture transparent. It is made white again before it is hidden, or the next
  // spoonful would be invisible.
  picture->color = Color::White();
  color->SetActive(false);
  sparkle->SetActive(false);
  PlayMagicLoop();

  // Spoonfuls one and two send the spoon back for more; the third goes on to the bottle.
  if (++medicineNum_ < kSpoonfuls) {
    spoon->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
    co_await Seconds(0.5f);
    spoon->SetDragEnable(true);
    co_return ShowHandTip(spoon, Vec3(0, 0, 0));
  }
  spoon->drager()->SetEnabled(false);
  co_await DoMoveAway(spoon);
  spoon->node()->SetActive(false);
  DoMoveAway(Stage(1)->Find("medicine"));
  const Ref<Node> bottle = sceneTools->Find("Bottle");
  co_await ObsDomoveInAndWait(bottle, {.delay = 0.2f});
  ShowHandClickTip(bottle);
  bottle->Get<Button>()->SetEnabled(true);
  PlayVo(174);
}

Routine GameViewController::OnClickBottle(Ref<Node> bottle) {
  HideHandClickTip();
  bottle->Get<Button>()->SetEnabled(false);
  PlayTool("botton_open");
  const Ref<Bone2D::Armature> look = bottle->InChildren<Bone2D::Armature>();
  co_await look->PlayThrough("open");

  const Ref<Node> bowl = Stage(1)->Find("bowl");
  PlayTool("add_water", 0.5f);
  // The stream and the rising water both begin after half a second, and the stream stops when the
  // water has reached full size, a second later.
  After(0.5f, [bottle] { bottle->Find("Pour")->Get<ParticleSystem>()->Play(); });
  Scale(bowl->Find("water"), 1, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete(this, [bottle] {
    bottle->Find("Pour")->Get<ParticleSystem>()->Stop();
  });
  co_await look->PlayThrough("pour");
  co_await DoMoveAway(bottle);
  bottle->SetActive(false);

  const Ref<Node> stirrer = bowl->Find("stri");
  co_await ObsDomoveInAndWait(stirrer, {.delay = 0.2f});
  PlayVo(175);
  // Stirring can count only from here, when the water is in and the stirrer has arrived.
  bowl->Find("StirZone")->Get<Collider>()->SetEnabled(true);
  const Vec3 middle = bowl->Find("BowlTarget")->Position();
  ShowYoyoHandTip(middle - Vec3(0.3f, 0, 0), middle + Vec3(0.3f, 0, 0), {.legs = 5});
}

// Each call while stirring moves a little alpha from the water to the potion. The potion's alpha
// is the only record of progress, so it also decides when the step is over.
Routine GameViewController::OnStriHover(Ref<Node> stirrer) {
  const Ref<Node> bowl = Stage(1)->Find("bowl");
  Color& finish = bowl->Find("finish")->Get<SpriteRenderer>()->color;
  // The end sets this alpha to 1, so later calls stop here and the finish runs once.
  if (finish.a >= kStirred) co_return;
  HideHandTip();
  PlayRubbing("Tool/stir");
  const Ref<ParticleSystem> mixing = bowl->Find("Mix_P")->Get<ParticleSystem>();
  if (!mixing->IsPlaying()) mixing->Play();
  bowl->Find("water")->Get<SpriteRenderer>()->color.a -= kStirSpeed * Time::Delta();
  finish.a += kStirSpeed * Time::Delta();
  // The powders melt into the potion as it is stirred.
  for (const Ref<Node> spoonful : bowl->Find("0")->Children()) {
    // With the potion at 0.45 the powders are at 0.5, and at 0.9 they are gone. The last step may
    // overshoot 0.9, and max keeps the result from going below 0.
    spoonful->Get<SpriteRenderer>()->color.a = std::max(0.0f, 1 - finish.a / kStirred);
  }
  if (finish.a < kStirred) co_return;

  // Stirring stops near 0.9, and the rest is filled in at once, before the first wait.
  finish = Color::White();
  bowl->Find("water")->Get<SpriteRenderer>()->color = Color::Clear();
  stirrer->Get<SpriteDragTool>()->SetEnabled(false);
  bowl->Find("StirZone")->Get<Collider>()->SetEnabled(false);
  stirrer->Get<SpriteDrag>()->PauseDragState();
  Cheer(kLeafOn, bowl->Find("BowlTarget"));
  co_await DoMoveAway(stirrer);
  stirrer->SetActive(false);
  const Ref<CollisionTriggerTool> wood = SceneTool("WoodTool");
  co_await ObsDomoveInAndWait(wood, {.aim = bowl->Find("BowlTarget"), .delay = 0.2f});
  wood->drager()->SetEnabled(true);
  PlayVo("level4/wood");
  React(animWenna, "talk");
}

// Serves two targets in order: the alpha of the potion on the stick tells whether it still has to
// be dipped or is ready to strike.
Routine GameViewController::OnToolWoodHover(Ref<CollisionTriggerTool> wood) {
  const Ref<Image> potion = wood->node()->Find("color")->Get<Image>();
  HideHandTip();
  if (potion->color.a < 0.9f) {
    co_await OnToolMoveHover(wood, {.offset = {0.5f, 1}, .angle = wood->node()->Angles().z});
    PlayTool("stir");
    PlayTool("stir", 0.3f);
    const Vec3 up = wood->node()->Position();
    Fade(potion, 1, 0.6f).SetDelay(0.3f);
    // Even legs go down by 0.3 and odd ones return, so the stick dips twice in 1.2 seconds. The
    // colour, which starts 0.3 seconds in and takes 0.6, is complete before the dipping ends.
    for (int leg = 0; leg < 4; ++leg) co_await Move(wood->node(), up - Vec3(0, leg % 2 == 0 ? 0.3f : 0, 0), 0.3f);
    potion->color = Color::White();
    // The bowl stops being a target, and the second one is activated only after the bowl has left,
    // so the next hover belongs to the strike.
    wood->TempRemoveTargetCollider(wood->colliders[0]);
    wood->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
    PlayVo(176);
    co_await Seconds(0.5f);
    co_await Rotate(wood->node(), 0, 0.3f);
    co_await DoMoveAway(Stage(1)->Find("bowl"));
    wood->SetDragEnable(true);
    wood->colliders[1]->node()->SetActive(true);
    co_return ShowHandTip(wood, wood->colliders[1]);
  }

  PlayTool("match", 0.3f);
  co_await OnToolMoveHover(wood, {.angle = 100});
  co_await Move(wood->node(), wood->node()->Position() + Vec3(1, -0.5f, 0), 0.5f);
  const Ref<Node> flame = wood->node()->Find("fire_P");
  flame->SetActive(true);
  co_await Rotate(wood->node(), 0, 0.3f);
  PlayTool("fire_2");
  wood->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
  co_await Seconds(0.5f);

  // The flame leaves the stick, and flies up to the lamp.
  const BlockLayer::Hold blocker;
  // The world position is noted before the parent changes and set again afterwards, so the flame
  // stays where it was and can then fly without the stick.
  const Vec3 held = flame->Position();
  flame->SetParent(Stage(1));
  flame->SetPosition(held);
  co_await Seconds(1);
  co_await Move(flame, Vec3(0, 3, 0), 0.5f);
  PlayVo(177);
  const Ref<Node> lamp = Stage(1)->Find("0");
  co_await Move(flame, lamp->Find("shining")->Position(), 1);
  // The flying flame gives way to the lamp's own, which is lit in the same frame.
  flame->SetActive(false);
  lamp->Find("Flame")->SetActive(true);
  React(animTavi, "surprised");
  React(animWenna, "magic");
  PlaySound("Magic/magic_line");
  const Ref<ParticleSystem> shining = lamp->Find("shining")->Get<ParticleSystem>();
  shining->Play();
  co_await Seconds(1);
  shining->Stop();
  wood->node()->SetActive(false);

  GoOnStory();
  // Both delays count from the moment the story goes on, and their callbacks run after this
  // routine has ended.
  After(kFireSparkle, [this] {
    gaming->Find("bgShining")->Get<ParticleSystem>()->Play();
    PlayMagicLoop();
  });
  After(kFireLightsUp, [this] {
    // Checked when the delay is over and not when it is set, since the story may have gone by
    // then.
    if (midStory) midStory->Skip();
  });
}

}  // namespace tavi::Level4
