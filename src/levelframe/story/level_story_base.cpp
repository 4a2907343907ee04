/*
 * Steps through a queue of lines that ReadData fills and StartDialogue empties from the front.
 * Each line stages the characters, plays its cues and sounds, and then offers a way on: the next
 * button, or an object to tap once the animation has ended. Skip leaves the line and lets GoOn
 * choose between the next line, a rest and the end, while SkipAll goes straight to the end.
 * `turn_` ties these together: callbacks remember the turn they were made in, so a line already
 * left cannot show the button or offer its object during a later one.
 */
#include "levelframe/story/level_story_base.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tweens.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "frame/Bone2D/armature.h"
#include "frame/audio/audio_manager.h"
#include "frame/popups/base_pop_up.h"
#include "frame/speech/audio_helper.h"
#include "frame/speech/bottom_text.h"
#include "frame/widgets/ui_touch_scale.h"
#include "levelframe/page/game_page_manager.h"
#include "levelframe/ui/base_game_ui_controller.h"
#include "levelframe/view/voice.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi {
namespace {

using DD = LevelStoryBase::DD;

// An empty value equals the code's "None", while an unknown word gives nullopt, which SetupData
// logs. Speak then treats both as the right side, as it asks only whether the direction is LEFT.
std::optional<DD> ParseDirection(std::string_view text) {
  if (text == "Left") return DD::LEFT;
  if (text == "Right") return DD::RIGHT;
  if (text == "None" || text.empty()) return DD::NONE;
  return std::nullopt;
}

void HideTappingHand() {
  if (const Ref<BaseGameUIController> ui = GamePageManager::CurrentUI()) ui->HideHandClickTip();
}

// A child who has heard a line out and not yet tapped on is shown the next button.
constexpr float kPointAtNextAfter = 3;

}  // namespace

TAVI_COMPONENT(LevelStoryBase, Component) {
  TAVI_FIELDS(bottomText, dialogueCsv, cues, OnStoryEnd, OnPassageEnd);
  TAVI_METHODS(StartStory, Skip, SkipAll);
}

void LevelStoryBase::Created() {
  if (!bottomText) bottomText = AudioHelper::Instance()->bottomText;
  mainArmature = InChildren<Bone2D::Armature>();
  mainSkAnimation = InChildren<Skeleton>();
  for (const Ref<Rig> rig : AllInChildren<Bone2D::Armature>()) characters_.push_back({rig, {}});
  for (const Ref<Rig> rig : AllInChildren<Skeleton>()) characters_.push_back({rig, {}});
  ReadData();
}

void LevelStoryBase::Begin() {
  SetupData();
  // A story that ended before this point has already run its Remove, so subscribing now would
  // leave a handler behind.
  if (!finished_) bottomText->OnNextClick.Add(this, &LevelStoryBase::Skip);
}

void LevelStoryBase::ReadData() {
  const std::optional<std::string> table = Assets::Text(dialogueCsv);
  if (!table) return Log::Error(Label() + ": there is no dialogue table \"" + dialogueCsv + "\"");
  const auto lines = SoundTimeLinePlayer::ReadVoiceData(*table, dialogueCsv);
  _datas.assign(lines.begin(), lines.end());
  // Kept as the full count, because Row() subtracts the lines left from it: 5 rows with 3 left
  // means row 2.
  rows_ = static_cast<int>(_datas.size());
}

void LevelStoryBase::SetupData() {
  for (const Line& line : _datas) {
    if (!line.role.empty() && !headIconSprites.contains(line.role)) {
      headIconSprites[line.role] = SpriteLoader::LoadSprite("HeadIcon/" + line.role);
    }
    if (!ParseDirection(line.direction)) Log::Error("无效的方向名字! " + line.direction);
    if (!line.interaction.empty() && !_interactionGo.contains(line.interaction)) SetUpInteraction(line.interaction);
  }
}

void LevelStoryBase::SetUpInteraction(const std::string& name) {
  if (const Ref<Node> found = Node::FindByName(name)) {
    _interactionGo[name] = found;
    // Stays hidden until OfferInteraction shows it at the end of its line's animation.
    return found->SetActive(false);
  }
  Log::Error("缺少交互对象: " + name);
  Log::Error("已经创建好，编辑器状态下复制保存即可！ ");
  const Ref<Node> substitute = Node::Create(name, node());
  substitute->Add<CircleCollider>()->isTrigger = true;
  substitute->Add<SpriteTouch>()->layerMask = LayerMask::Only(0);
}

Completion LevelStoryBase::PlayThrough() {
  Completion end;
  // Subscribed before the start, so that an end which comes at once is not missed.
  OnStoryEnd.AddOnce(end.Trigger());
  StartStory();
  return end;
}

Completion LevelStoryBase::PlayPassage() {
  Completion end;
  const Callback<> trigger = end.Trigger();
  // A finished story raises no more events, so the wait has to be ended here.
  if (finished_) {
    trigger();
    return end;
  }
  OnStoryEnd.AddOnce(trigger);
  OnPassageEnd.AddOnce(trigger);
  // The flag is cleared before Resume, so the story counts as telling again. A story that is
  // active and not resting is already under way, and the caller just waits for its next stop.
  if (std::exchange(resting_, false)) {
    Resume();
  } else if (!node()->IsActiveSelf()) {
    StartStory();
  }
  return end;
}

Routine LevelStoryBase::StartDialogue() {
  // Makes the previous line's callbacks stale at once, before the short wait below. A tap on an
  // object comes here without LeaveLine, so nothing else would do it.
  ++turn_;
  telling_ = true;
  if (_datas.empty()) {
    SkipAll();
    co_return;
  }
  co_await Seconds(0.1f);
  // Asked again because another start may have taken the last line during the wait.
  if (_datas.empty()) co_return;

  const Line line = std::move(_datas.front());
  _datas.pop_front();
  endsPassage_ = line.endsPassage;
  const int turn = ++turn_;
  CheckRoleAnimation(line);
  // CheckRoleAnimation raises an event, and a listener may skip the line from there. The turn has
  // then changed, and this line must not play its cues or voice.
  if (turn != turn_) co_return;
  // The line has left the queue, so Row() already counts it: with 5 rows, the first line leaves 4
  // and gives 1.
  PlayCues(Row());
  for (const auto& effect : line.soundEffects) AudioHelper::Instance()->PlaySoundEffect(effect.path, 1, effect.delay);
  co_await Speak(line);
}

Routine LevelStoryBase::Speak(Line line) {
  const int turn = turn_;
  const bool right = ParseDirection(line.direction) != DD::LEFT;
  const bool tapped = CanBeTapped(line);

  // Without both a voice and a text there is no spoken end to wait for. A voice without a text
  // plays as a plain sound effect.
  if (line.filePath.empty() || line.text.empty()) {
    if (!line.filePath.empty()) AudioHelper::Instance()->PlaySoundEffect(line.filePath, 1, line.delay);
    // A line without an interaction gets no button here, so something else must move it on, such
    // as a cue that skips. A tappable one is offered by AfterAnimation.
    if (line.interaction.empty() || tapped) co_return;
    // There is nothing to tap, and the next button lives on the bar.
    bottomText->ShowText("", 0, right);
    bottomText->ShowNext();
    co_return;
  }

  if (line.delay > 0) co_await Seconds(line.delay);
  if (turn != turn_) co_return;
  // Holds copies of the voice and the object's name, since the line itself goes when this routine
  // ends, which is before the voice does.
  const auto onSpoken = [this, turn, tapped, voice = line.filePath, object = line.interaction] {
    if (turn != turn_) return;
    if (tapped) {
      bottomText->HideText();
      Start(RemindToTap(voice, _interactionGo.at(object)));
      return;
    }
    bottomText->ShowNext();
    Start(PointAtNext());
  };
  AudioHelper::Instance()->PlaySoundEffectWithText(line.filePath, line.text, right, {this, onSpoken});
}

void LevelStoryBase::PlayCues(int row) {
  for (const StoryCue& cue : cues) {
    if (cue.row != row) continue;
    // Copies the cue and the present turn, as a delayed cue runs after this loop is over.
    const auto play = [this, cue, turn = turn_] {
      if (!cue.sound.empty()) AudioManager::Instance()->PlaySoundEffect(cue.sound, cue.volume);
      if (cue.particle && cue.stopsParticle) {
        cue.particle->Stop();
        cue.particle->Clear();
      } else if (cue.particle) {
        cue.particle->node()->SetActive(true);
        cue.particle->Play();
        if (cue.to) Move(cue.particle->node(), cue.to->Position(), cue.during);
      }
      if (cue.actor && !cue.animation.empty()) {
        if (const Ref<Skeleton> skeleton = cue.actor.As<Skeleton>()) {
          skeleton->SetAnimation(cue.animation, false);
        } else if (const Ref<Bone2D::Armature> armature = cue.actor.As<Bone2D::Armature>()) {
          armature->PlayAnimation(cue.animation);
        }
      }
      // A tap starts the next line without leaving this one, so the turn tells whether the row still plays.
      if (cue.skips && turn == turn_) Skip();
    };
    cue.delay > 0 ? static_cast<void>(DelayCall(cue.delay, play)) : play();
  }
}

// Needs a character that has the line's clip as well as a living object, because the object is
// offered when that clip ends. Without such a character it would never appear, and the line falls
// back to the next button.
bool LevelStoryBase::CanBeTapped(const Line& line) const {
  const auto object = _interactionGo.find(line.interaction);
  const auto plays = [&](const Character& who) { return who.rig && who.rig->data->FindClip(line.animation); };
  return object != _interactionGo.end() && object->second && std::ranges::any_of(characters_, plays);
}

void LevelStoryBase::CheckRoleAnimation(const Line& line) {
  for (Character& member : characters_) {
    if (!Stage(member, line.animation)) continue;
    const Ref<Rig> character = member.rig;
    OnPlayAnimationCallBack.Raise(character, line.animation);
    const Callback<> end = AfterAnimation(character, line);
    if (const Ref<Skeleton> skeleton = character.As<Skeleton>()) {
      skeleton->SetAnimation(line.animation, false);
      // The skeleton is given no callback here, so its end is timed by the clip's length; the
      // armature below takes the callback itself.
      DelayCall(skeleton->FindAnimation(line.animation)->length, end);
    } else {
      character.As<Bone2D::Armature>()->PlayAnimation(line.animation, end);
    }
  }
  if (line.role.empty() || !bottomText->headIcon) return;
  DelayCall(0.5f, [this, role = line.role] { bottomText->headIcon->SetSprite(headIconSprites[role]); });
}

bool LevelStoryBase::Stage(Character& character, const std::string& animation) {
  if (!character.rig || character.rig->Clips().empty()) return false;
  Node& body = *character.rig->node();
  // Remembered before the first hiding. Read later, it could be the 0 set below: a character of
  // scale 0.8 is hidden at 0 and must come back at 0.8.
  if (!character.scale) character.scale = body.LocalScale();
  const bool plays = character.rig->data->FindClip(animation) != nullptr;
  body.SetLocalScale(plays ? *character.scale : Vec3(0));
  if (plays) body.SetActive(true);
  return plays;
}

Callback<> LevelStoryBase::AfterAnimation(Ref<Rig> character, const Line& line) {
  const auto end = [this, character, line, turn = turn_] {
    if (character && !line.endAnimation.empty()) {
      if (const Ref<Skeleton> skeleton = character.As<Skeleton>()) {
        skeleton->SetAnimation(line.endAnimation, false);
      } else {
        character.As<Bone2D::Armature>()->PlayAnimation(line.endAnimation);
      }
    }
    if (turn == turn_ && CanBeTapped(line)) OfferInteraction(line.interaction);
  };
  return {this, end};
}

void LevelStoryBase::OfferInteraction(const std::string& name) {
  const Ref<Node> object = _interactionGo.at(name);
  // Several characters may play the same clip, and each end comes here. The first one shows the
  // object; the others must not add a second click handler.
  if (object->IsActiveSelf()) return;
  object->SetActive(true);
  if (const Ref<SpriteTouch> touch = object->Get<SpriteTouch>()) {
    touch->onClick.Add(this, [this, touch] { OnInteraction(touch); });
  }
  if (const Ref<BaseGameUIController> ui = GamePageManager::CurrentUI()) ui->ShowHandClickTip(object->Position());
}

void LevelStoryBase::OnInteraction(Ref<SpriteTouch> touch) {
  PlaySound("UI/button");
  // The object may serve a later line, which adds its handler again. An old one left in place
  // would start two lines with one tap.
  touch->onClick.Clear();
  touch->node()->SetActive(false);
  HideTappingHand();
  // SkipAll can end the story while the object is still shown; a tap then just puts it away.
  if (!finished_) StartNextLine();
}

void LevelStoryBase::LeaveLine() {
  StopAllRoutines();
  // Voice and armature callbacks are not routines, so stopping those is not enough; the new turn
  // makes the callbacks stale.
  ++turn_;
  telling_ = false;
}

Routine LevelStoryBase::PointAtNext() {
  co_await Seconds(kPointAtNextAfter);
  const Ref<BaseGameUIController> ui = GamePageManager::CurrentUI();
  if (!ui || !bottomText->btnNext || finished_) co_return;
  ui->ShowHandClickTip(bottomText->btnNext->node()->Position());
  // Tells Skip that the hand on screen was put there by this story and has to be hidden.
  pointsAtNext_ = true;
}

Routine LevelStoryBase::RemindToTap(std::string voice, Ref<Node> object) {
  const int turn = turn_;
  co_await Voice::RemindWhileStill(
      std::move(voice), [object] { return object && object->IsActiveSelf() && !SomethingIsInFront(); },
      [this, turn] { return turn == turn_; });
}

void LevelStoryBase::Skip() {
  if (finished_) return;
  if (std::exchange(pointsAtNext_, false)) HideTappingHand();
  // Must come before GoOn, which may start the next line's routine; in the other order that
  // routine would be stopped too.
  LeaveLine();
  GoOn();
}

void LevelStoryBase::GoOn() {
  // Asked first, so a last row that ends a passage finishes the story and raises OnStoryEnd, not
  // OnPassageEnd.
  if (_datas.empty()) return OnStoryFinish();
  if (!endsPassage_) return StartNextLine();
  // Set before the event, so that a listener which calls PlayPassage at once finds the story
  // resting and resumes it.
  resting_ = true;
  Rest();
  OnPassageEnd.Raise();
}

void LevelStoryBase::SkipAll() {
  if (finished_) return;
  LeaveLine();
  bottomText->HideText();
  Messenger::Dispatch(BottomText::EVENT_SKIP_TEXT);
  OnStoryFinish();
}

void LevelStoryBase::OnStoryFinish() {
  // Set before OnStoryEnd is raised, so its listeners already see a finished story, and a Skip or
  // SkipAll from one of them does nothing.
  if (std::exchange(finished_, true)) return;
  ++turn_;
  HideTappingHand();
  bottomText->OnNextClick.Remove(this);
  bottomText->HideNext();
  if (const Ref<Node> skipButton = Node::FindByName("SkipBtn")) skipButton->SetActive(false);
  CallStoryEnd();
}

}  // namespace tavi
