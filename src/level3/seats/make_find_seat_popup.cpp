/*
 * Watches the friends' FindSeat components and answers their drags with sounds, hints and an
 * ending. Each frame, Tick compares every head and finished flag with copies that Intro made; a
 * moved head sounds a step, and a newly finished friend starts Sit. Sit walks the picture along
 * the drawn path, then shows the next friend's way or finishes the game.
 */
#include "level3/seats/make_find_seat_popup.h"

#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"

namespace tavi::Level3 {
namespace {

constexpr int kSide = 6;
constexpr float kStride = 0.32f;  // seconds from one cell to the next
constexpr float kWaddle = 9;      // degrees to each side at every step

Ref<Node> CellAt(const FindSeat& friendOf, Vec2 at) {
  return friendOf.gridManager->Child(static_cast<int>(at.x) * kSide + static_cast<int>(at.y));
}

}  // namespace

TAVI_COMPONENT(SeatWay, Component) { TAVI_FIELDS(cells); }

TAVI_COMPONENT(MakeFindSeatPopup, MiniGame) { TAVI_FIELDS(friends, animTavi); }

Routine MakeFindSeatPopup::Intro() {
  for (const Ref<FindSeat> friendOf : friends) {
    heads_.push_back(friendOf->curPos);
    seated_.push_back(friendOf->isFinished);
  }
  co_await Seconds(0.3f);
  Say({"seat_lead"});
  ShowNextWay();
}

void MakeFindSeatPopup::ShowNextWay() {
  for (const Ref<FindSeat> friendOf : friends) {
    if (friendOf->isFinished) continue;
    std::vector<Aim> points;
    for (const Vec2& cell : friendOf->Get<SeatWay>()->cells) points.emplace_back(CellAt(*friendOf, cell));
    return ShowPathTip(points);
  }
  HideHandTip();
}

void MakeFindSeatPopup::Tick() {
  MiniGame::Tick();
  if (heads_.size() != friends.size()) return;  // Not yet opened.
  for (std::size_t index = 0; index < friends.size(); ++index) {
    const Ref<FindSeat> friendOf = friends[index];
    if (friendOf->curPos != heads_[index]) {
      // Judged by straight distance from the start, with a tie counted as forward. With the start
      // at (0, 0), going from (1, 1) to (1, 2) raises it from about 1.41 to 2.24, so it clicks.
      const bool forward =
          glm::length(friendOf->curPos - friendOf->startPos) >= glm::length(heads_[index] - friendOf->startPos);
      PlaySound(forward ? "Tool/click3" : "Tool/bounce");
      heads_[index] = friendOf->curPos;
      HideHandTip();
    }
    if (friendOf->isFinished && !seated_[index]) {
      // Marked before Sit starts, so later frames do not start it again for the same friend.
      seated_[index] = true;
      Start(Sit(friendOf));
    }
  }
}

Routine MakeFindSeatPopup::Walk(Ref<FindSeat> walker) {
  const Ref<Node> picture = walker->node()->Find("Picture");
  const std::vector<Vec2> way = walker->Way();
  // Cell 0 is the start, so the first hop goes to cell 1.
  for (std::size_t cell = 1; cell < way.size(); ++cell) {
    const bool left = cell % 2 == 1;
    PlaySound(left ? "Sounds/lv3/seat_step" : "Sounds/lv3/seat_step2");
    // A little bob and a sway from foot to foot at each cell.
    RotateLocal(picture, left ? kWaddle : -kWaddle, kStride / 2).SetLoops(2, Loop::Yoyo);
    // The sway's two loops of 0.16 seconds fill this 0.32 second hop, so the picture is upright as
    // it lands.
    co_await Jump(picture, CellAt(*walker, way[cell])->Position(), 0.1f, kStride);
  }
  picture->SetLocalAngles({0, 0, 0});
}

Routine MakeFindSeatPopup::Sit(Ref<FindSeat> seated) {
  // nextPos is the seat, since Move no longer runs once the friend is finished; curPos is still
  // the cell before it.
  const Ref<Node> seat = CellAt(*seated, seated->nextPos);
  PlaySound("Tool/click_legs");
  React(animTavi, "clap");
  co_await Walk(seated);
  Celebrate(kSeated, seat);
  React(animTavi, "cheer");
  OnGoodfMusic();
  for (const Ref<FindSeat> friendOf : friends) {
    if (!friendOf->isFinished) co_return ShowNextWay();
  }
  PlayVo("seat_done");
  DelayFinish();
}

}  // namespace tavi::Level3
