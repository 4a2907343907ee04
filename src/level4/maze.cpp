/*
 * Leads a figure through a maze after the finger, past fish that swim a fixed round. TaviMove
 * moves the figure in the physics step and reads its contacts: a fish leads to Fail and the replay
 * button, the gate to Win. It reports both to MazeGuide, which gives the spoken help, the hand
 * tips and the reactions. Winning and closing both end in LeaveMaze, while PoliceAI runs on its
 * own and meets the others only through contacts.
 */
#include "level4/maze.h"

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "engine/scene/layers.h"
#include "engine/ui/button.h"
#include "frame/Bone2D/armature.h"
#include "frame/audio/audio_manager.h"
#include "level4/level_page_manager.h"
#include "levelframe/minigame/mini_game.h"
#include "levelframe/ui/toy_box.h"

namespace tavi::Level4 {
namespace {

// Within this distance an axis rests. A stride of fixed length would otherwise swing back and
// forth across the finger.
constexpr float kDeadZone = 0.1f;
constexpr float kArrived = 2;  // In the fish's own units: pixels, under the canvas.

Vec2 FingerInWorld() { return Camera::Main()->ScreenToWorld(Input::Pointer().position); }

/// Back to the level, to its music.
void LeaveMaze(Ref<Node> maze) {
  LevelView::ShowFirstBar();
  AudioManager::Instance()->PlayBgMusic("BGM/bg_lv4", true);
  maze->SetActive(false);
}

}  // namespace

const int kMazeWallLayer = NameLayer(16, "MazeWalls");

TAVI_COMPONENT(MazeGuide, Component) {
  TAVI_FIELDS(way, wenna);
  TAVI_METHODS(Close);
}

void MazeGuide::Enabled() {
  Stagehand::Say({"level4/maze"});
  Stagehand::React(wenna, "talk");
  ShowWay();
}

void MazeGuide::Bumped(Ref<Node> replay) {
  Stagehand::React(wenna, "surprised");
  if (const Ref<LevelView> level = LevelView::Current()) {
    // The hint along the way is taken down before the hand is offered to the replay button.
    level->HideHandTip();
    level->OfferTap(replay->Get<Button>(), {"level4/maze_again"});
  }
}

void MazeGuide::Won() {
  Stagehand::React(wenna, "cheer");
  MiniGame::OnGoodffMusic();
}

// Called when the maze is enabled and again after each replay; the hand follows the points in the
// order of the list.
void MazeGuide::ShowWay() {
  std::vector<Aim> points;
  for (const Ref<Node> point : way) points.emplace_back(point);
  if (const Ref<LevelView> level = LevelView::Current()) level->ShowPathTip(std::move(points));
}

void MazeGuide::Close() {
  if (const Ref<LevelView> level = LevelView::Current()) level->HideHandTip();
  LeaveMaze(node());
}

TAVI_COMPONENT(TaviMove, Component) {
  TAVI_FIELDS(speed, MiGong, Replay, vicPanel);
  TAVI_METHODS(BtnReplay);
}

void TaviMove::Begin() {
  const Vec3 at = node()->LocalPosition();
  // Only x is fixed at 200, while y and z come from the scene: a figure placed at (50, 30, 0)
  // starts at (200, 30, 0). The replay returns to the same point.
  startPos = {200, at.y, at.z};
  node()->SetLocalPosition(startPos);
  Get<Collider>()->onContactBegin.Add(this, &TaviMove::OnContact);
}

void TaviMove::FixedTick() {
  if (end) return;
  const PointerState& finger = Input::Pointer();
  // A drag must begin on the figure or on "moveTrigger". isMoved then holds until the finger is
  // lifted, even if the finger runs far ahead.
  if (finger.pressed) {
    const Ref<Collider> hit = Physics::Pick(FingerInWorld());
    if (!hit) return;
    if (hit->node()->name == "moveTrigger" || hit->node()->name == "Tavi") {
      isMoved = true;
      if (const Ref<LevelView> level = LevelView::Current()) level->HideHandTip();
    }
  }
  if (finger.released) isMoved = false;
  if (!finger.held || !isMoved) return;

  const Vec2 way = FingerInWorld() - Vec2(node()->Position());
  const float stride = speed * Time::kStep;
  Vec3 step{0};
  // Each axis takes a whole stride or none, so a diagonal is faster than a straight line. With the
  // finger at (3, 0.05) from the figure, only x moves.
  if (glm::abs(way.x) > kDeadZone) step.x = way.x > 0 ? stride : -stride;
  if (glm::abs(way.y) > kDeadZone) step.y = way.y > 0 ? stride : -stride;
  node()->SetPosition(node()->Position() + step);
}

void TaviMove::OnContact(Ref<Collider> other) {
  if (end) return;
  if (other->node()->tag == "Police") return Fail();
  // The gate shares the tag "Wall" with other colliders, and it is the trigger flag that tells it
  // apart.
  if (other->node()->tag == "Wall" && other->isTrigger) Start(Win());
}

void TaviMove::Fail() {
  Replay->SetActive(true);
  PlaySound("Sounds/LV4/fail");
  // The figure is hidden by its scale and stays active. With its collider off, no further contact
  // can count until BtnReplay undoes both.
  node()->SetLocalScale(0);
  Get<Collider>()->SetEnabled(false);
  MiGong->Get<MazeGuide>()->Bumped(Replay);
}

void TaviMove::BtnReplay() {
  if (const Ref<LevelView> level = LevelView::Current()) level->HideHandClickTip();
  Replay->SetActive(false);
  // The move to the start comes before the collider is switched on, so she doesn't wake up
  // touching the fish that bumped her.
  node()->SetLocalPosition(startPos);
  node()->SetLocalScale(1);
  Get<Collider>()->SetEnabled(true);
  MiGong->Get<MazeGuide>()->ShowWay();
}

Routine TaviMove::DelayCallBack(float delay, std::function<void()> callback) {
  co_await Seconds(delay);
  // An empty callback is allowed: the wait still runs, and nothing is called.
  if (callback) callback();
}

Routine TaviMove::Win() {
  const Ref<GameViewController> view = LevelPageManager::Instance->gameViewController;
  view->pars.at(0)->Play();
  PlaySound("Sounds/LV4/win");
  // Set before the first wait, so that another touch of the gate can't start a second win and the
  // finger no longer moves her.
  end = true;
  if (const Ref<Node> box = Node::FindByName("ToyBox")) box->Get<ToyBox>()->Withdraw(MiGong);
  vicPanel->SetLocalScale(1);
  Stagehand::React(node()->InChildren<Bone2D::Armature>(), "cheer", "swim");
  MiGong->Get<MazeGuide>()->Won();
  const Ref<Bone2D::Armature> badge = vicPanel->InChildren<Bone2D::Armature>();
  co_await badge->PlayThrough(1);
  badge->PlayAnimationByIndex(2);
  co_await Seconds(2);
  LeaveMaze(MiGong);
}

TAVI_COMPONENT(PoliceAI, Component) { TAVI_FIELDS(aimPos); }

// Needs at least two points, as at() throws otherwise. The fish starts on point 0 but already has
// the angles of point 1, and the speed set here replaces any earlier value.
void PoliceAI::Begin() {
  speed = 0.02f;
  node()->SetLocalPosition(aimPos.at(0)->LocalPosition());
  node()->SetLocalAngles(aimPos.at(1)->LocalAngles());
}

void PoliceAI::MoveToNextPos() {
  const Vec3 aim = aimPos.at(cur)->Position();
  const Vec3 at = node()->Position();
  const Vec2 way = Vec2(aim) - Vec2(at);
  const float length = glm::length(way);
  // The last short stretch lands exactly on the point. This also keeps a length of 0 out of the
  // division.
  const Vec2 next = length <= speed ? Vec2(aim) : Vec2(at) + way / length * speed;
  node()->SetPosition({next, at.z});
  // Arrival is measured in local units, unlike the step, which is in world units. The round then
  // wraps: with four points, 3 is followed by 0.
  if (glm::distance(Vec2(node()->LocalPosition()), Vec2(aimPos.at(cur)->LocalPosition())) < kArrived) {
    cur = (cur + 1) % static_cast<int>(aimPos.size());
    node()->SetLocalAngles(aimPos.at(cur)->LocalAngles());
  }
}

}  // namespace tavi::Level4
