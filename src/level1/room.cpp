// Step 2: three carpets, the three charms of a mobile, and its bell.

#include <optional>
#include "engine/graphics/sprite_renderer.h"

#include "frame/audio/audio_manager.h"
#include "level1/game_view_controller.h"
#include "tools/sprite/sprite_drag_hover_listener.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level1 {
namespace {

constexpr Color kShadow{0, 0, 0, 0.5f};

/// The floor's perspective: a carpet is twice its size at y = -2.64, and smaller the further back it lies.
float CarpetScaleAt(float y) {
  constexpr float kDepth = 11.52f;
  return 2 * (kDepth - (y + 2.64f)) / kDepth;
}

/// Where a carpet or a part belongs.
Ref<Node> PlaceOf(Ref<Node> piece) { return piece->Get<SpriteDragHoverListener>()->specifiedTargets.front(); }

/// A part's picture on the mobile.
Color& FittedPicture(Ref<Node> part) { return PlaceOf(part)->Parent()->Get<Bone2D::Slot>()->color; }

}  // namespace

Routine GameViewController::OnToolRoomClick(Ref<UIToolCompleteCheck> step) {
  BeginStep(step);
  co_await Scale(bg, 2, 0.3f);
  bg->SetActive(false);
  bg2->SetActive(true);
  bg2->SetLocalScale(2);
  co_await Scale(bg2, 1, 0.3f);
  OfferCarpet();
  PlayVo(38);  // "Slide the carpet to its place on the floor!"
}

void GameViewController::OfferCarpet() {
  const Ref<Node> carpet = toolsof2.at(carpetsLaid_);
  carpet->SetLocalScale(CarpetScaleAt(carpet->LocalPosition().y));
  PlaceOf(carpet)->SetActive(true);
  ObsDomoveInAndWait(carpet, {.aim = PlaceOf(carpet)});
}

// Picked up with the sound of every scene tool.
void GameViewController::OnPickCarpet(Ref<Node> /*carpet*/) { PlaySound("UI/tools_picked"); }

/// The whole carpet stays on the free floor, the union of the areas under "Floor": not on the wall, under a button, on
/// the props in the corners or past the edge.
void GameViewController::OnDragCarpet(Ref<Node> carpet) {
  HideHandTip();
  for (int settle = 0; settle < 2; ++settle) {  // A carpet moved back or forth takes another size.
    carpet->SetLocalScale(CarpetScaleAt(carpet->LocalPosition().y));
    const Rect drawn = carpet->Get<SpriteRenderer>()->Bounds();
    std::optional<Vec2> least;
    for (const Ref<Collider> area : bg2->Find("Floor")->AllInChildren<Collider>(Search::All)) {
      const Rect floor = area->Bounds();
      const Vec2 over = glm::max(drawn.Max() - floor.Max(), Vec2(0)) - glm::max(floor.Min() - drawn.Min(), Vec2(0));
      if (!least || glm::length(over) < glm::length(*least)) least = over;
    }
    carpet->SetPosition(carpet->Position() - Vec3(least.value_or(Vec2(0)), 0));
  }
}

Routine GameViewController::OnDropSceneObject(Ref<Node> carpet) {
  KillTweens(carpet);  // The drag would give it back the size it was picked up at.
  carpet->Get<Collider>()->SetEnabled(false);
  carpet->SetLocalPosition({Vec2(carpet->LocalPosition()), -0.001f});
  PlaceOf(carpet)->SetActive(false);
  Celebrate(kCarpetLaid, carpet);
  React(animBg2, "pleased", "sitting");
  React(keeperRoom);
  if (++carpetsLaid_ < std::ssize(toolsof2)) {
    OfferCarpet();
    co_return PlayVo("level1/carpet");
  }

  co_await ObsDomoveInAndWait(bg2->Find("Part"));
  PointAtNextPart();
  PlayVo("level1/charms");
}

void GameViewController::PointAtNextPart() {
  const Ref<SpriteDrag> part = bg2->Find("Part")->InChildren<SpriteDrag>();
  ShowHandTip(part, PlaceOf(part));
}

void GameViewController::OnPickPart(Ref<Node> part) {
  PlaySound("UI/tools_picked");
  FittedPicture(part) = kShadow;
}

void GameViewController::OnDropPart(Ref<Node> part) {
  if (Color& picture = FittedPicture(part); picture.a < 0.9f) picture = Color::Clear();
}

Routine GameViewController::OnAssemleHover(Ref<Node> part) {
  HideHandTip();
  part->Get<SpriteDrag>()->PauseDragState();
  co_await Move(part, Vec2(PlaceOf(part)->Position()), 0.5f);

  part->SetActive(false);
  FittedPicture(part) = Color::White();
  Celebrate(kPartFitted, part);
  React(animBg2, "pleased", "sitting");
  React(keeperRoom);
  if (++partsFitted_ == 2) PlayVo("m_great");
  if (partsFitted_ < part->Parent()->ChildCount()) co_return PointAtNextPart();

  HideHandTip();
  DoMoveAway(part->Parent());
  OfferTap(bg2->Find("bell")->Get<SpriteTouch>());
  PlayVo("level1/bell");
}

Routine GameViewController::OnClickBell(Ref<SpriteTouch> bell) {
  HideHandClickTip();
  bell->node()->SetActive(false);
  PlayVo(41);  // "Ding dong! What a pretty sound!"
  PlayTool("magic_cloud");
  PlayTool("baby_smile", 2.5f);
  pars[kBellMagic]->Play();
  React(bg2->Find("bellanim")->Get<Bone2D::Armature>(), "ring");
  React(animBg2, "delighted", "sitting");
  React(keeperRoom);
  co_await Seconds(3);
  pars[kBellMagic]->Stop();
  EndStep(kRoomStep);
}

}  // namespace tavi::Level1
