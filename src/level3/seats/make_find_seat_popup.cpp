#include "level3/seats/make_find_seat_popup.h"

#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"

namespace tavi::Level3 {
namespace {

constexpr int kSide = 6;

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
      const bool forward =
          glm::length(friendOf->curPos - friendOf->startPos) >= glm::length(heads_[index] - friendOf->startPos);
      PlaySound(forward ? "Tool/click3" : "Tool/bounce");
      heads_[index] = friendOf->curPos;
      HideHandTip();
    }
    if (friendOf->isFinished && !seated_[index]) {
      seated_[index] = true;
      Start(Sit(friendOf));
    }
  }
}

Routine MakeFindSeatPopup::Sit(Ref<FindSeat> seated) {
  const Ref<Node> picture = seated->node()->Find("Picture");
  const Ref<Node> seat = CellAt(*seated, seated->nextPos);
  PlaySound("Tool/click_legs");
  co_await Jump(picture, seat->Position(), 0.6f, 0.5f);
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
