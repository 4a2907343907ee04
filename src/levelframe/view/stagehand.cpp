#include "levelframe/view/stagehand.h"

#include "engine/motion/particle_system.h"
#include "frame/Bone2D/armature.h"
#include "frame/audio/audio_manager.h"
#include "frame/widgets/hand.h"
#include "frame/widgets/ui_touch_scale.h"
#include "levelframe/view/voice.h"
#include "tools/drag/collision_trigger_tool.h"

namespace tavi {

void Stagehand::PlayTool(std::string_view name, float delay) { PlaySound("Tool/" + std::string(name), delay); }

void Stagehand::PlayVo(std::string_view name) { Voice::Say("Vo/" + std::string(name)); }

void Stagehand::QueueVo(std::string_view name) { Voice::SayNext("Vo/" + std::string(name)); }

void Stagehand::Say(std::vector<std::string> lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) i == 0 ? PlayVo(lines[i]) : QueueVo(lines[i]);
}

void Stagehand::PlayRubbing(std::string_view sound, float volume) {
  if (sound.empty() || !std::exchange(canPlay, false)) return;
  AudioManager::Instance()->PlaySoundEffectWithCallBack(sound, volume, 0, {self_, [this] { canPlay = true; }});
}

void Stagehand::PlayAt(Ref<ParticleSystem> effect, Aim place) {
  if (const std::optional<Vec3> point = place.Point()) effect->node()->SetPosition(*point);
  effect->Play();
}

void Stagehand::React(Ref<Bone2D::Armature> who, std::string_view answer, std::string rest) {
  who->PlayAnimation(answer, {who, [who, rest] { who->PlayAnimation(rest, kBlend); }}, kBlend);
}

Completion Stagehand::Shake(Ref<Node> target, float changeScale, float during) {
  Completion end;
  if (target == currentShakeTarget_) return end;
  currentShakeTarget_ = target;
  SquashAndStretch(target, target->LocalScale(), changeScale, during)
      .OnComplete(end.Trigger())
      .OnSettled(self_, [this] { currentShakeTarget_ = {}; });
  return end;
}

bool Stagehand::Rub(Color& picture, float speed) {
  picture.a += speed * Time::Delta();
  const bool appearing = speed > 0;
  if (appearing ? picture.a < 0.9f : picture.a > 0.1f) return false;
  picture = appearing ? Color::White() : Color::Clear();
  return true;
}

Completion Stagehand::OnWipeHover(Ref<CollisionTriggerTool> tool, Color& picture, const Wipe& wipe) {
  PlayRubbing(wipe.sound);
  const bool finished = Rub(picture, wipe.speed);
  wipe.onStep();

  Completion end;
  if (!finished) return end;
  tool->SetDragEnable(false);
  if (wipe.moveAway) {
    DoMoveAway(tool).OnComplete(end.Trigger());
  } else {
    end.Trigger()();
  }
  return end;
}

Tween Stagehand::ThenPoint(Tween arrival, Ref<Node> tool, Aim aim, Ref<Node> hand) const {
  return arrival.OnComplete(self_, [=] {
    if (const std::optional<Vec3> point = aim.Point()) Hand::ShowDrag(hand, tool->Position(), *point);
  });
}

}  // namespace tavi
