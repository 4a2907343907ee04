/*
 * Runs a jigsaw from the scattering to its result. Init moves the pieces to their places below and
 * turns dragging on; OnPartHover takes a piece that reaches its slot, Land counts it, and the last
 * landing starts Complete, which picks the finale by Variant. The box's finale is a chain of taps
 * guarded by boxStep_, the necklace's counts tears and then gems. The finales end in CloseWith,
 * which sends the result as the popup closes. RemindWhileWaiting runs beside it all and reads
 * piecesWait_, boxStep_ and over_ to know whether the child is being waited for.
 */
#include "levelframe/screens/jigsaw_second_pop_controller.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/Bone2D/armature.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"
#include "levelframe/page/game_page_manager.h"
#include "levelframe/view/base_game_view_controller.h"
#include "levelframe/view/voice.h"
#include "tools/drag/canvas_drag.h"

namespace tavi {
namespace {

// Entries 0 to 4 of doneParticle are the sparkles of landing pieces; the finales take theirs from
// 5 on.
constexpr int kPlacementSparkles = 5;
constexpr int kTears = 5, kGems = 5;
constexpr float kFullCountShown = 0.6f;  // Long enough to see the last number.

void SetDragging(Ref<Node> piece, bool on) {
  if (const Ref<CanvasDrag> drag = piece->Get<CanvasDrag>()) drag->SetEnabled(on);
}

// An index past the end or an empty entry plays nothing, so a popup may fill in fewer effects than
// the finales ask for.
void PlayEffect(const std::vector<Ref<ParticleSystem>>& effects, std::size_t index) {
  if (index < effects.size() && effects[index]) effects[index]->Play();
}

}  // namespace

TAVI_COMPONENT(JigsawSecondPopController, BasePopUp) {
  TAVI_FIELDS(topPartsPoints, topParts, bottomPartsPoints, maskLight, maskLights, handTip, handClickTip, currentText,
              totalText, counter, doneImage, OnFinished, doneParticle, crackSoundName, placeSoundName,
              finishShowDoneImage, jigsawFinishedEvent, watcher, watcherAnswer, watcherRest);
  TAVI_METHODS(OnPartHover, OnClickOpen, OnCliclStart, OnClisckTavi, OnClickPaper, OnClickLove, OnClickTear,
               OnTearHover, ShowLight, HideLight, HideHandClickTip);
}

// "JigsawBoxPopup" gives "JigsawBox". Without "Popup" in it the whole name is returned, since find
// then gives npos. The finale and the result both hang on this, so renaming the node changes them.
std::string JigsawSecondPopController::Variant() const {
  const std::string& name = node()->name;
  return name.substr(0, name.find("Popup"));
}

Ref<Node> JigsawSecondPopController::InContent(std::string_view path) const {
  return container->Find("Content/" + std::string(path));
}

void JigsawSecondPopController::OnStart() {
  BasePopUp::OnStart();
  totalText->SetText(std::to_string(bottomPartsPoints->ChildCount()));
  // No piece may be dragged before Init has scattered them.
  for (const Ref<Node> piece : topParts->Children()) SetDragging(piece, false);
}

void JigsawSecondPopController::OnShow() {
  BasePopUp::OnShow();
  if (watcher) watchers = {watcher};
  for (const Ref<CollisionTriggerTool> piece : topParts->AllInChildren<CollisionTriggerTool>(Search::All)) {
    piece->onToolMissed.Add(this, [this, piece] {
      AnswerMiss(piece);
      pointing_ = true;  // The hand that may show it the way again goes at the next press, as the reminder's does.
    });
  }
  Start(RemindWhileWaiting());
  // The box has to be opened before its puzzle appears, so here OnClickOpen starts Init instead.
  if (Variant() == "JigsawBox") {
    ShowTapTarget("anim/clickOpen", BoxStep::Closed);
  } else {
    Start(Init());
  }
}

// A popup destroyed during the box's song would otherwise leave the background music silent.
void JigsawSecondPopController::Destroyed() { RestoreMusic(); }

Routine JigsawSecondPopController::Init() {
  co_await Seconds(0.3f);
  PlaySound(crackSoundName);
  for (const Ref<Node> piece : topParts->Children()) {
    // Pieces and their places below are paired by name, so each piece needs a namesake there.
    const Ref<Node> bottom = bottomPartsPoints->Find(piece->name);
    MoveLocal(piece, bottom->LocalPosition(), 2).SetEase(Ease::InOutQuart);
    Scale(piece, bottom->LocalScale(), 2);
    RotateLocal(piece, bottom->LocalAngles(), 2, Turn::Full);
    SetDragging(piece, false);
    // Sort needs the full list, even while a piece has another parent.
    m_Childs.push_back(piece);
  }
  // As long as the moves above: a piece that could be dragged sooner would be pulled by its tween
  // and by the finger at once. Dragging starts 2.3 s after Init does, and the hand follows at 2.6
  // s.
  co_await Seconds(2);
  for (const Ref<Node> piece : topParts->Children()) SetDragging(piece, true);
  piecesWait_ = true;
  co_await Seconds(0.3f);
  if (!handTip) co_return;
  handTip->SetPosition(bottomPartsPoints->Child(0)->Position());
  handTip->SetActive(true);
  firstDragHint_ = Move(handTip, topPartsPoints->Child(0)->Position(), 2).SetLoops(kForever, Loop::Restart);
}

Routine JigsawSecondPopController::RemindWhileWaiting() {
  Voice::Reminder reminder;
  while (true) {
    // A piece picked up is on its way: the hand that showed one goes.
    if (pointing_ && Input::Pointer().pressed) {
      pointing_ = false;
      HideHandTip();
    }
    reminder.Look([this] { return WaitsForTheChild(); },
                  [this] {
                    Voice::SayAgain();
                    // While a tap of the box is awaited the tapping hand is already on its target,
                    // so only the line is repeated.
                    if (piecesWait_) PointAtNextPiece();
                  });
    co_await NextFrame();
  }
}

// While the box's puzzle is being laid boxStep_ is Busy, and piecesWait_ alone keeps the reminder
// going. Between the taps both are off, so no reminder comes during an animation.
bool JigsawSecondPopController::WaitsForTheChild() const {
  if (over_) return false;
  return piecesWait_ || (Variant() == "JigsawBox" && boxStep_ != BoxStep::Busy);
}

void JigsawSecondPopController::PointAtNextPiece() {
  // OnPartHover destroys the tool of a piece it takes, so a piece without one needs no showing.
  // The first one left, in sibling order, is shown.
  for (const Ref<Node> piece : topParts->Children()) {
    const Ref<CollisionTriggerTool> tool = piece->Get<CollisionTriggerTool>();
    if (!tool || tool->drager()->IsHeld()) continue;  // Placed, or on its way.
    pointing_ = true;
    return ShowHandTip(piece->Position(), tool->colliders[0]->node()->Position(), 1.5f);
  }
}

void JigsawSecondPopController::StopFirstDragHint() {
  // The hint is started only when there is a handTip, so this check also covers a popup without
  // one.
  if (!firstDragHint_.IsPlaying()) return;
  firstDragHint_.Kill();
  handTip->SetActive(false);
}

// The piece glides to its slot in 0.5 s, swells, and from 1 s on shrinks back and turns for 1.5 s,
// so Land runs 2.5 s after the drop. Several pieces can be on their way at once.
void JigsawSecondPopController::OnPartHover(Ref<CollisionTriggerTool> tool) {
  const Ref<Node> piece = tool->node();
  const Ref<Node> slot = tool->currentCollider->node();
  tool->SetDragEnable(false);
  StopFirstDragHint();
  NoteSuccess();
  Move(piece, slot->Position(), 0.5f);
  Scale(piece, 1.2f, 0.4f).SetDelay(0.5f);
  PlaySound("UI/Click");
  Scale(piece, 1, 1.5f).SetEase(Ease::InBack).SetDelay(1);
  // 720 is two whole turns on top of the slot's own angle, so the piece still ends up aligned with
  // it.
  RotateLocal(piece, slot->LocalAngles() + Vec3(0, 0, 720), 1.5f, Turn::Full)
      .SetEase(Ease::InOutQuart)
      .SetDelay(1)
      .OnComplete(this, [this, piece] { Land(piece); });
  HideLight();
  // Without its collider the slot can take no other piece. The tool goes last, because the
  // collider and the drager are reached through it.
  DestroyComponent(tool->currentCollider);
  DestroyComponent(tool->drager());
  DestroyComponent(tool);
}

void JigsawSecondPopController::Land(Ref<Node> piece) {
  // Before Sort, which gives a place only to the children of topParts.
  piece->SetParent(topParts);
  Sort();
  if (!placeSoundName.empty()) PlaySound(placeSoundName);
  // Stepped before use, so the landings sparkle with 1, 2, 3, 4, 0 and then 1 again.
  partIndex = (partIndex + 1) % kPlacementSparkles;
  if (const Ref<ParticleSystem> sparkle = doneParticle[partIndex]) {
    sparkle->node()->SetPosition(piece->Position());
    sparkle->Play();
  }
  PlaySound("UI/shiny");
  if (watcher) Stagehand::React(watcher, watcherAnswer, watcherRest);
  currentText->SetText(std::to_string(++m_Count));
  // Counted at the landing and not at the drop, so the finale waits until the last piece has
  // finished turning, whichever was dropped last.
  if (m_Count == bottomPartsPoints->ChildCount()) {
    piecesWait_ = false;
    if (counter) Scale(counter, 0, 0.3f).SetDelay(kFullCountShown);
    BlockLayer::Show();
    BlockLayer::Remove(1);
    Start(Complete());
  }
}

void JigsawSecondPopController::Sort() {
  // Names are compared as text, so "10" comes before "2"; number the pieces with equal lengths if
  // their order matters.
  std::ranges::sort(m_Childs, {}, [](Ref<Node> piece) { return piece->name; });
  for (std::size_t i = 0; i < m_Childs.size(); ++i) {
    if (m_Childs[i]->Parent() == topParts) m_Childs[i]->SetSiblingIndex(static_cast<int>(i));
  }
}

// A variant other than these three gets no finale and does not close from here.
Routine JigsawSecondPopController::Complete() {
  const std::string variant = Variant();
  if (variant == "JigsawBone") {
    if (finishShowDoneImage) {
      for (const Ref<Node> piece : topParts->Children()) Fade(piece->Get<Image>(), 0, 0.3f);
      Fade(doneImage, 1, 1);
    }
    // Raised as soon as the picture is whole, 2.7 s before the closing starts; OnFinished comes
    // only with the close event.
    jigsawFinishedEvent.Raise();
    co_await Seconds(1.2f);
    PlayEffect(doneParticle, 5);
    PlaySound("UI/shiny");
    co_await Seconds(1.5f);
    CloseWith("On" + variant + "Done");
  } else if (variant == "JigsawBox") {
    co_await Seconds(1.2f);
    for (std::size_t i = 0; i < kPlacementSparkles; ++i) PlayEffect(doneParticle, i);
    PlaySound("Magic/magic_potion_ready_on_table");
    PlayBox(2);
    // Scaled to nothing but still active, so that the box is seen without the puzzle over it.
    for (const char* part : {"TopPartsPosition", "TopParts", "BottomPartsPosition"}) InContent(part)->SetLocalScale(0);
    ShowTapTarget("anim/clickStart", BoxStep::Start);
  } else if (variant == "JigsawNecklace") {
    PlaySound("Sounds/LV5/cry");
    InContent("Water_rain")->Get<ParticleSystem>()->Play();
    co_await Seconds(1);
    const std::vector<Ref<Node>> tears = InContent("water")->Children();
    for (const Ref<Node> tear : tears) Fade(tear->Get<Image>(), 1, 1);
    co_await Seconds(1);
    // Only after the fade of 1 s: OnClickTear takes a tear with an alpha below 1 for one already
    // tapped.
    for (const Ref<Node> tear : tears) tear->Find("click")->SetLocalScale(1);
    ShowHandClickTip(tears.front()->Position());
  }
}

void JigsawSecondPopController::PlayBox(int animation, Callback<> then) {
  const Ref<Bone2D::Armature> box = InContent("anim/music_box")->Get<Bone2D::Armature>();
  if (then) {
    box->PlayAnimationByIndex(animation, std::move(then));
  } else {
    box->PlayAnimationByIndex(animation);
  }
}

/// Shows a tap target of the music box, with the hand on it, and lets its tap be taken.
void JigsawSecondPopController::ShowTapTarget(std::string_view path, BoxStep next) {
  const Ref<Node> target = InContent(path);
  target->SetLocalScale(1);
  ShowHandClickTip(target->Position());
  boxStep_ = next;
}

// Each tap of the box is taken once, in its turn, and its target goes.

void JigsawSecondPopController::OnClickOpen() {
  if (boxStep_ != BoxStep::Closed) return;
  boxStep_ = BoxStep::Busy;
  InContent("anim/clickOpen")->SetLocalScale(0);
  HideHandClickTip();
  PlayBox(1, {this, [] {}});
  // The puzzle grows in after a wait of 1 s and breaks apart once it is in full view. boxStep_
  // stays Busy until Complete shows the next target.
  Scale(InContent("TopParts"), 1, 1).SetDelay(1).OnComplete(this, [this] { Start(Init()); });
}

void JigsawSecondPopController::OnCliclStart() {
  if (boxStep_ != BoxStep::Start) return;
  boxStep_ = BoxStep::Busy;
  InContent("anim/clickStart")->SetLocalScale(0);
  PlaySound("Sounds/LV3/spring");
  PlaySound("Sounds/LV3/musicbox", 0.8f);
  AudioManager& audio = *AudioManager::Instance();
  // Holds a value only while this popup keeps the music silent, which is how RestoreMusic knows
  // whether there is anything to undo.
  if (!silencedMusic_) silencedMusic_ = audio.BgMusicVolume();
  audio.SetBgMusicVolume(0);
  HideHandClickTip();
  PlayBox(3, {this, [this] {
                // The song plays on for 8 s after the animation's callback, and the next target
                // waits for it.
                After(8, [this] {
                  AudioManager::Instance()->SetBgMusicVolume(1);
                  silencedMusic_.reset();
                  ShowTapTarget("anim/clickTavi", BoxStep::Girl);
                });
              }});
}

void JigsawSecondPopController::RestoreMusic() {
  if (!silencedMusic_) return;
  // Without an audio manager there is nothing to set, and the kept volume is dropped all the same.
  if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->SetBgMusicVolume(*silencedMusic_);
  silencedMusic_.reset();
}

void JigsawSecondPopController::OnClisckTavi() {
  if (boxStep_ != BoxStep::Girl) return;
  boxStep_ = BoxStep::Busy;
  InContent("anim/clickTavi")->SetLocalScale(0);
  PlayEffect(doneParticle, 7);
  PlaySound("Magic/magic7");
  HideHandClickTip();
  PlayBox(4, {this, [this] { ShowTapTarget("anim/clickPaper", BoxStep::Paper); }});
}

void JigsawSecondPopController::OnClickPaper() {
  if (boxStep_ != BoxStep::Paper) return;
  boxStep_ = BoxStep::Busy;
  HideHandClickTip();
  InContent("anim/clickPaper")->SetLocalScale(0);
  const Ref<Node> love = InContent("anim/love");
  Scale(love, 1, 2.2f);
  Voice::Say("Vo/57");  // The heart's line, which a child who waits hears again.
  PlayEffect(doneParticle, 6);
  // The heart is itself the target and it moves, so ShowTapTarget does not serve here: the hand
  // and the step wait until it has arrived after 2.2 s, and earlier taps are ignored.
  MoveLocal(love, Vec3(-41, 96, 0), 2.2f).OnComplete(this, [this, love] {
    Scale(love, 0.9f, 1.2f).SetLoops(kForever, Loop::Yoyo);
    ShowHandClickTip(love->Position());
    boxStep_ = BoxStep::Heart;
  });
}

void JigsawSecondPopController::OnClickLove() {
  if (boxStep_ != BoxStep::Heart) return;
  boxStep_ = BoxStep::Busy;
  HideHandClickTip();
  const Ref<Node> love = InContent("anim/love");
  // The heartbeat loops forever and would go on during the flight.
  KillTweens(love);
  MoveLocalY(love, 800, 1.2f).OnComplete(this, [this] {
    PlayBox(5, {this, [this] { CloseWith("OnJigsawBoxDone"); }});
  });
}

void JigsawSecondPopController::OnClickTear(Ref<Node> go) {
  HideHandClickTip();
  PlaySound("Magic/place" + std::to_string(Random::Range(1, 4)));
  Fade(go->Get<Image>(), 0, 0.2f);
  go->Find("GoodJob22")->Get<ParticleSystem>()->Play();
  // The first four taps lead on to another tear, and the fifth goes past this block to the gems.
  if (++tearIndex < kTears) {
    // On to a tear that is still there, so that the child sees there are more.
    for (const Ref<Node> tear : InContent("water")->Children()) {
      // The tear just tapped is skipped by name of its node reference, as its fade has only begun
      // and its alpha still reads 1.
      if (tear == go || tear->Get<Image>()->color.a < 1) continue;
      ShowHandClickTip(tear->Position());
      break;
    }
    return;
  }
  // Counts taps, not tears: every tap from the fifth on runs this again.
  PlayEffect(doneParticle, 5);
  PlaySound("Magic/magic_line");
  Fade(InContent("Done2")->Get<Image>(), 1, 0.3f);
  InContent("Point2")->SetActive(true);
  InContent("Done")->SetLocalScale(0);
  InContent("TopParts")->SetLocalScale(0);
  const Ref<Node> gem = InContent("gem");
  gem->SetLocalScale(1);
  // The hand's path is fixed from the gems' positions when it starts, so it waits until they have
  // slid in.
  MoveLocalX(gem, 0, 0.6f).OnComplete(this, [this] { PointAtNextGem(); });
}

// Each gem has a place of its own on the chain, so the hand shows one gem at a time the whole way to its place.
void JigsawSecondPopController::PointAtNextGem() {
  for (const Ref<Node> gem : InContent("gem")->Children()) {
    const Ref<Node> place = gem->Get<CollisionTriggerTool>()->colliders.at(0)->node();
    // OnTearHover scales a taken place to 0 and leaves the gem its tool, so the scale is the only
    // mark to go by here.
    if (place->LocalScale().x == 0) continue;  // Taken.
    ShowHandTip(gem->Position(), place->Position(), 1.5f);
    return;
  }
}

void JigsawSecondPopController::OnTearHover(Ref<CollisionTriggerTool> tool) {
  tool->SetDragEnable(false);
  const Ref<Node> gem = tool->node();
  const Ref<Node> place = tool->currentCollider->node();
  // Set at once, before the gem arrives, so that PointAtNextGem passes this gem over.
  place->SetLocalScale(0);
  Scale(gem, gem->name == "gem1" ? 1 : 0.5f, 0.2f);
  Move(gem, place->Position(), 0.3f).OnComplete(this, [this] {
    PlayEffect(doneParticle, 6);
    PlaySound("Magic/magic_" + std::to_string(Random::Range(1, 6)));
    // Counted on arrival, so the fifth gem is in its place before the door glows.
    if (++tear2Index < kGems) return PointAtNextGem();
    HideHandTip();  // Nothing is left to carry while the little door glows.
    InContent("Point")->SetActive(true);
    // The gem's flight has used 0.3 s, so the closing begins 2 s after the last drop.
    After(2 - 0.3f, [this] {
      PlayEffect(doneParticle, 7);
      PlaySound("Magic/magic_door");
      CloseWith("OnJigsawNecklaceDone");
    });
  });
}

// Starts afresh whatever the hand was doing, the first drag hint included. One round with a
// `during` of 1.5 lasts 2.1 s: 0.2 to appear, 1.5 to move, 0.2 to fade and 0.2 of pause.
void JigsawSecondPopController::ShowHandTip(Vec3 startPos, Vec3 endPos, float during) {
  m_HandTipQue.Kill();
  KillTweens(handTip);
  handTip->SetActive(true);
  const Ref<Image> image = handTip->InChildren<Image>();
  // A round cut short may have left the hand half faded.
  image->SetColor(Color::White());
  handTip->SetPosition(startPos);
  handTip->SetAsLastSibling();
  m_HandTipQue = Sequence(handTip)
                     .Then(Fade(image, 1, 0.2f))
                     .Then(Move(handTip, endPos, during).SetEase(Ease::OutSine))
                     .Then(Fade(image, 0, 0.2f))
                     .Pause(0.2f)
                     .SetLoops(kForever, Loop::Restart);
}

void JigsawSecondPopController::HideHandTip() {
  m_HandTipQue.Kill();
  KillTweens(handTip);
  handTip->SetActive(false);
}

void JigsawSecondPopController::ShowLight() {
  for (const Ref<Image> light : maskLights) {
    // HideLight's fade waits 0.4 s, and if left alive it would darken a light that was just shown
    // again.
    KillTweens(light);
    Fade(light, 1, 0.2f);
  }
  if (!maskLight) return;
  KillTweens(maskLight);
  Fade(maskLight, 1, 0.2f);
}

void JigsawSecondPopController::HideLight() {
  for (const Ref<Image> light : maskLights) {
    KillTweens(light);
    Fade(light, 0, 0.2f).SetDelay(0.4f);
  }
  if (!maskLight) return;
  KillTweens(maskLight);
  Fade(maskLight, 0, 0.2f).SetDelay(0.4f);
}

void JigsawSecondPopController::ShowHandClickTip(Vec3 pos) {
  if (!handClickTip) return;
  // Last among its siblings, so that the hand is drawn over them.
  handClickTip->SetAsLastSibling();
  handClickTip->SetPosition(pos);
  handClickTip->SetActive(true);
}

void JigsawSecondPopController::HideHandClickTip() {
  if (handClickTip) handClickTip->SetActive(false);
}

void JigsawSecondPopController::CloseWith(std::string result) {
  // Set before the closing starts, so that the reminder falls silent at once.
  over_ = true;
  // The result is copied into the callback, which runs after this call's argument may be gone. It
  // is the name of the method to call on the view: "JigsawBone" gives "OnJigsawBoneDone", which
  // JigsawResults answers. Without a page or its view only OnFinished is raised.
  onCloseEvent.Add(this, [this, result] {
    OnFinished.Raise();
    const Ref<GamePageManager> page = GamePageManager::gamePageInstance;
    if (page && page->baseGameViewController) {
      page->baseGameViewController->node()->Send(result, Ref<JigsawSecondPopController>(this), Receiver::Required);
    }
  });
  Close();
}

}  // namespace tavi
