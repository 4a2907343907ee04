/*
 * Runs a small painting loop: an icon picks a texture, the child rolls it out on a blank canvas,
 * and the painted canvas is then swapped for a plain sprite of the same texture. index_ carries
 * the choice from OnChangeDecorate through OnCompletePaint to DecorateGrotto, so it is set before
 * painting is switched on. Choosing again starts the loop over; the finish button ends it and
 * changes the level's own scene.
 */
#include "level5/paper/make_paper_popup.h"

#include <array>
#include <string>

#include "engine/scene/describe.h"
#include "engine/ui/toggle.h"
#include "frame/audio/audio_manager.h"
#include "frame/widgets/second_scroll_view.h"
#include "level5/game_view_controller.h"
#include "levelframe/ui/choice.h"
#include "tools/paint/paint_complete_checker.h"
#include "tools/paint/render_texture_painter.h"
#include "tools/paint/scribble_tool.h"

namespace tavi::Level5 {
namespace {

enum Effect { kFlight = 0, kDone = 1 };

// OnCompletePaint plays these in turn and cuts off the three characters of "Vo/", so an entry
// without that prefix would lose the start of its name.
constexpr std::array kPraise{"Vo/119-1",       "Vo/f_nice",       "Vo/f_perfect", "Vo/f_great",
                             "Vo/f_beautiful", "Vo/f_goodchoice", "Vo/f_iloveit"};
constexpr int kPrefix = 5;  // "paper", before an icon's number.
constexpr float kAdmiring = 3;

}  // namespace

TAVI_COMPONENT(MakePaperPopup, MiniGame) {
  TAVI_FIELDS(bar, finishBtn, check, renderPaint, paintTool, paperPics, pic, animTavi);
  TAVI_METHODS(OnChangeDecorate, OnToolRollerHover, OnCompletePaint, OnClickFinish);
}

std::vector<int> MakePaperPopup::EffectsUsed() const { return {kFlight, kDone}; }

Routine MakePaperPopup::Intro() {
  paintTool->OnCheckComplete.Add(this, &MakePaperPopup::OnCompletePaint);
  ShowBar();
  Say({"119"});
  co_return;
}

// Each icon a full 112 pixels, for small fingers.
void MakePaperPopup::ShowBar() { Choice::SlideIn(*bar->Get<SecondScrollView>(), {.offset = 875, .scale = 1}); }

void MakePaperPopup::SetIconsChoosable(bool choosable) {
  for (const Ref<Toggle> icon : bar->AllInChildren<Toggle>()) icon->interactable = choosable;
}

Routine MakePaperPopup::OnChangeDecorate(Ref<Node> icon) {
  if (!icon->Get<Toggle>()->IsOn()) co_return;  // Switching the others off tells them too.
  const Ref<Node> roller = paintTool->node();
  renderPaint->node()->SetActive(true);
  pic->node()->SetLocalScale(0);
  if (finishBtn->IsActiveSelf()) {
    HideHandClickTip();
    finishBtn->SetActive(false);
    paintTool->m_SendComplete = false;
  }
  // Outside the test above, so that a picture dropped half way leaves no progress and no paint
  // behind either.
  check->Reset();
  renderPaint->ClearCanvas();

  {
    const BlockLayer::Hold blocker;
    const Ref<ParticleSystem> flight = par.at(kFlight);
    PlayAt(flight, icon);
    co_await Move(flight->node(), roller->Position(), 0.3f);
    roller->SetLocalScale(1);
    PlayMagicLoop();
    roller->SetLocalScale(0);
    co_await Scale(roller, 1, 0.3f);
  }
  // An icon named "paper7" gives 7 - 1 = 6. A name without digits after the prefix makes std::stoi
  // throw, and a number beyond the list makes at() throw.
  index_ = std::stoi(icon->name.substr(kPrefix)) - 1;
  renderPaint->SetSourceTexture(paperPics.at(index_));
  paintTool->sourceTex = paperPics.at(index_);
  paintTool->drager()->SetEnabled(true);
  paintTool->SetDragEnable(true);
  ShowHandTip(roller, check, 0.5f);
  Say({"level5/paper_roll"});
}

void MakePaperPopup::OnToolRollerHover() {
  HideHandTip();
  PlayRubbing("Sounds/lv3/wipe2");
}

void MakePaperPopup::OnCompletePaint() {
  paintTool->SetDragEnable(false);
  paintTool->drager()->BackPosition();
  paintTool->drager()->SetEnabled(false);  // Until the next picture is chosen.
  // The first picture takes entry 0, the seventh entry 6, and the eighth 7 % 7 = 0 again.
  PlayVo(std::string(kPraise.at(curmusic_++ % kPraise.size())).substr(3));
  Celebrate(kDone);
  React(animTavi);
  renderPaint->node()->SetActive(false);

  const TexturePtr& texture = paperPics.at(index_);
  pic->SetSprite(Sprite::Create(texture, Rect{0, 0, texture->Size().x, texture->Size().y}, {0.5f, 0.5f}, "paper"));
  pic->SetNativeSize();
  pic->node()->SetLocalScale(1);
  // This method is no coroutine and can't wait, so the timed part runs as a routine of its own.
  Start(OfferFinish());
}

Routine MakePaperPopup::OfferFinish() {
  {
    const BlockLayer::Hold blocker;  // The picture is admired while the tick pops in.
    finishBtn->SetActive(true);
    co_await Seconds(0.8f);
  }
  ShowHandClickTip(finishBtn);
  Say({"level5/paper_done"});
  // The picture is admired for a moment, with only the tick to tap, before another may be chosen.
  SetIconsChoosable(false);
  co_await Seconds(kAdmiring);
  SetIconsChoosable(true);
}

void MakePaperPopup::OnClickFinish() {
  HideHandClickTip();
  DelayFinish({this, &MakePaperPopup::DecorateGrotto}, 1.2f);
}

void MakePaperPopup::DecorateGrotto() {
  const Ref<GameViewController> view = LevelView::Current().As<GameViewController>();
  // With another kind of level view the cast gives null, and the grotto is left as it was.
  if (!view) return;
  for (const char* plate : {"plate_1", "plate"}) view->animBg->GetSlot(plate)->SetDisplayIndex(0);
  for (const char* paper : {"Table/paper", "Table/paper2"}) {
    const Ref<Node> pinned = view->sceneTools->Find(paper);
    pinned->SetActive(true);
    // Slot "1" must hold its displays in the order of paperPics, because the same index picks from
    // both.
    pinned->InChildren<Bone2D::Armature>()->GetSlot("1")->SetDisplayIndex(index_);
  }
}

}  // namespace tavi::Level5
