// Building an armature, and playing its animations.

#include "frame/Bone2D/armature.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/scene/describe.h"
#include "engine/scene/node_build.h"
#include "frame/Bone2D/attachments.h"

namespace tavi::Bone2D {
namespace {

constexpr float kLeastFade = 0.001f;
constexpr float kFadeShare = 0.1f;

const bool kRegistered = RegisterShorthand(
    "rig", [](NodeBuild& build, const Data& value) { build.node.Add<Armature>()->Build(build, value); });

}  // namespace

TAVI_COMPONENT(Armature, Rig) {
  TAVI_FIELDS(animIndex, skins, sonArmatures);
  type.Property<&Self::SkinIndex, &Self::SetSkinIndex>("skinIndex");
  type.Copied<&Self::anims>();
  type.Copied<&Self::textureFrames>();
  type.Method<Overload<const std::string&>(&Self::PlayAnimation)>("PlayAnimation");
  type.Method<Overload<int>(&Self::PlayAnimationByIndex)>("PlayAnimationByIndex");
}

void Armature::Build(NodeBuild& build, const Data& value) {
  // The material has to be in the list before SetPreMultiplyAlpha, which writes to those it finds
  // there.
  textureFrames->materials = {std::make_shared<Material>()};
  SetPreMultiplyAlpha(true);
  Rig::Build(build, value);
  // The names go in clip order, so a position in `anims` is also the index that SwitchClip uses in
  // Clips().
  for (const RigData::Clip& clip : Clips()) anims.push_back(clip.name);
}

// Makes a Slot where the base asks for a RigSlot; the cast in GetSlot relies on that.
Ref<RigSlot> Armature::AddSlot(Node& part) {
  const Ref<Slot> slot = part.Add<Slot>();
  slot->armature = this;
  return slot;
}

void Armature::AddPicture(Node& display, const SpritePtr& sprite) {
  const FramePtr frame = textureFrames->Add(*sprite);
  const auto dress = [&](auto picture) {
    picture->textureFrames = textureFrames;
    picture->pivot = sprite->pivot;
    picture->SetFrame(frame);
  };
  if (isCanvas) {
    dress(display.Add<UIFrame>());
    display.SetPivot(sprite->pivot);
    display.SetSize(sprite->Size());
  } else {
    dress(display.Add<SpriteFrame>());
  }
}

void Armature::Created() {
  // The name counts only when the index is negative. An unknown one gives -1, which is no
  // animation.
  if (animIndex < 0 && !animation.empty()) animIndex = static_cast<float>(IndexOf(animation));
  ShowSkin();
}

void Armature::Enabled() {
  // Brought level first, so that the next LateTick sees no change and does not start the clip a
  // second time.
  appliedIndex_ = animIndex;
  SwitchClip();
}

void Armature::Disabled() {
  // The routines stop before the callback is dropped, since a Play that still waits for its clip
  // would set a new one.
  StopAllRoutines();
  callback_ = {};
  if (animator) animator->Stop();
  SetToPose();
}

void Armature::Tick() {
  // The count stands still while the animator is paused or time is stopped.
  if (!callback_ || animator->speed == 0 || Time::Scale() == 0) return;
  // Slow time takes smaller bites: at a scale of 0.5 a clip of 60 steps needs 120 ticks before the
  // callback.
  leftSteps_ -= Time::Scale();
  // The member is emptied before the call, so the callback runs once and anything that it stores
  // there is kept.
  if (leftSteps_ <= 0) std::exchange(callback_, {})();
}

void Armature::LateTick() {
  // Clips and scene data write the field without the setter. Passing it through here compares it
  // with appliedIndex_ and so finds a switch that is due.
  if (animator->IsEnabled()) SetAnimIndex(animIndex);
  Rig::LateTick();
}

int Armature::IndexOf(std::string_view animName) const {
  const auto found = std::ranges::find(anims, animName);
  if (found != anims.end()) return static_cast<int>(found - anims.begin());
  Log::Warning(Label() + " has no animation \"" + std::string(animName) + "\"");
  return -1;
}

void Armature::SetAnimIndex(float index) {
  animIndex = index;
  // A keyed index passes through fractions, and those must not restart the clip that keys it.
  const bool switches = std::floor(std::exchange(appliedIndex_, index)) != std::floor(index);
  if (switches && IsLive()) SwitchClip();
}

void Armature::SwitchClip() {
  // No warning here, as IndexOf has already given one for an unknown name. Other indices out of
  // range warn below and leave the animator as it is.
  if (animIndex == -1) return animator->Stop();
  if (animIndex < 0 || animIndex >= static_cast<float>(Clips().size())) {
    return Log::Warning(Label() + " has no animation " + std::to_string(static_cast<int>(animIndex)));
  }
  // The fraction is cut off, so 2.7 plays clip 2.
  const RigData::Clip& clip = Clips()[static_cast<std::size_t>(animIndex)];
  const bool fades = crossFade > kLeastFade;
  // One switch uses up the request, so a later switch by a keyed index does not blend. With a
  // request, a clip of length 2 blends over 0.2.
  if (fades) crossFade = 0;
  animator->Play(clip, clip.loop, fades ? clip.length * kFadeShare : 0);
}

Routine Armature::Play(int index, Callback<> callBack) {
  SetAnimIndex(static_cast<float>(index));
  // At least one end of frame passes, even when a clip is already running, and the wait goes on
  // until the animator has one.
  do {
    co_await EndOfFrame();
  } while (!animator->CurrentClip());
  leftSteps_ = Time::StepsFor(animator->CurrentClip()->length);
  // This replaces the callback of an earlier play even when the new one is empty, which is how a
  // later play drops it.
  callback_ = std::move(callBack);
}

void Armature::PlayAnimation(const std::string& animName) { PlayAnimationByIndex(IndexOf(animName)); }

void Armature::PlayAnimation(std::string_view animName, float fadeDt) { PlayAnimation(animName, {}, fadeDt); }

void Armature::PlayAnimation(std::string_view animName, Callback<> callBack, float fadeDt) {
  PlayAnimationByIndex(IndexOf(animName), std::move(callBack), fadeDt);
}

// Leaves crossFade as it stands, so a request written to the field beforehand still holds. The
// overloads that take a fade overwrite it.
void Armature::PlayAnimationByIndex(int index) { Start(Play(index, {})); }

void Armature::PlayAnimationByIndex(int index, float fadeDt) { PlayAnimationByIndex(index, {}, fadeDt); }

void Armature::PlayAnimationByIndex(int index, Callback<> callBack, float fadeDt) {
  // Set before the routine starts, because its SetAnimIndex leads to SwitchClip, which reads the
  // request.
  crossFade = fadeDt;
  Start(Play(index, std::move(callBack)));
}

// Plays the first name and hands the rest to its callback: for a, b, c the callback of a holds b
// and c, and c alone carries `callBack`. An empty list returns without calling back.
void Armature::PlayAnimations(std::vector<std::string> animNames, Callback<> callBack, float fadeDt) {
  if (animNames.empty()) return;
  const std::string first = animNames.front();
  animNames.erase(animNames.begin());
  if (animNames.empty()) return PlayAnimation(first, std::move(callBack), fadeDt);
  // The lambda copies the remaining names and the callback, since the parameters are gone by the
  // time it runs.
  PlayAnimation(first, {this, [=, this] { PlayAnimations(animNames, callBack, fadeDt); }}, fadeDt);
}

Completion Armature::PlayThrough(std::string_view animName, float fadeDt) {
  return PlayThrough(IndexOf(animName), fadeDt);
}

Completion Armature::PlayThrough(int index, float fadeDt) {
  Completion end;
  PlayAnimationByIndex(index, end.Trigger(), fadeDt);
  return end;
}

Routine Armature::Sync() {
  while (animator->speed == 0) co_await PhysicsStep();
  co_await EndOfFrame();
}

void Armature::ChangeSlotDisplayIndex(std::string_view slotName, int displayIndex) {
  // For an unknown name GetSlot has logged the warning, and nothing changes.
  if (const Ref<Slot> slot = GetSlot(slotName)) slot->SetDisplayIndex(displayIndex);
}

}  // namespace tavi::Bone2D
