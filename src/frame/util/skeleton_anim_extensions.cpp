/*
 * Shorthands for playing a skeleton's clips and for changing what its slots display. Both forms of
 * ChangeSlotDisplay find the slot through GetSlot and quietly do nothing when there is none, but
 * they throw when the slot lacks the display asked for.
 */
#include "frame/util/skeleton_anim_extensions.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/log.h"

namespace tavi::GameUtils::SkeletonAnimExtensions {

void PlayAnimation(Ref<Skeleton> anim, std::string_view name, bool loop) { anim->SetAnimation(name, loop); }

void PlayAnimation(Ref<Skeleton> anim, std::string_view name, Callback<> callBackOnce) {
  // Added before the clip starts. The handler does not check which clip completed; the name is
  // only for the log, and is copied because the view's text may be gone by then.
  anim->onComplete.AddOnce(anim, [callBackOnce, played = std::string(name)] {
    callBackOnce();
    Log::Info("remove: " + played);
  });
  anim->SetAnimation(name, false);
}

void CrossAnimation(Ref<Skeleton> anim, std::string_view name, bool loop, float delay) {
  anim->AddAnimation(name, loop, delay);
}

const RigData::Clip* GetAnimation(Ref<Skeleton> anim, std::string_view name) { return anim->FindAnimation(name); }

std::string GetAnimationNameByIndex(Ref<Skeleton> anim, int index) {
  // An index outside the clips gives an empty name instead of an error.
  return index >= 0 && index < std::ssize(anim->Clips()) ? anim->Clips()[index].name : "";
}

Ref<RigSlot> GetSlot(Ref<Skeleton> anim, std::string_view slotName) {
  // Catches only a view without data, such as a default-made one; "" has data and goes on to the
  // search.
  if (!slotName.data()) throw std::invalid_argument("slotName cannot be null.");
  return anim->FindSlot(slotName);
}

void ChangeSlotDisplay(Ref<Skeleton> anim, std::string_view slotName, int attachmentIndex) {
  const Ref<RigSlot> slot = GetSlot(anim, slotName);
  if (!slot) return;
  // With three displays, 0 to 2 pass and 3 throws. A negative index passes too, unless the slot
  // has no displays at all.
  if (slot->DisplayCount() == 0 || attachmentIndex >= slot->DisplayCount()) {
    const char* const problem = slot->DisplayCount() == 0 ? "Attachment not found" : "AttachmentIndex is out of range";
    throw std::out_of_range(fmt::format("{}, attachmentIndex: {}, for slot: {}", problem, attachmentIndex, slotName));
  }
  slot->SetDisplayIndex(attachmentIndex);
}

void ChangeSlotDisplay(Ref<Skeleton> anim, std::string_view slotName, std::string_view attachmentName) {
  const Ref<RigSlot> slot = GetSlot(anim, slotName);
  if (!slot) return;
  const int index = slot->FindDisplay(attachmentName);
  // An empty name is let through even when no display matches, so the negative index reaches the
  // slot; an unknown name throws.
  if (index < 0 && !attachmentName.empty()) {
    throw std::out_of_range(fmt::format("Attachment not found: {}, for slot: {}", attachmentName, slotName));
  }
  slot->SetDisplayIndex(index);
}

}  // namespace tavi::GameUtils::SkeletonAnimExtensions
