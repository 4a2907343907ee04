#pragma once

#include <string>
#include <string_view>

#include "engine/motion/skeleton.h"

/// Shortcuts for playing a skeleton and dressing its slots. A null `slotName` throws.
namespace tavi::GameUtils::SkeletonAnimExtensions {

void PlayAnimation(Ref<Skeleton> anim, std::string_view name, bool loop);
/// Plays it once, and calls back at the skeleton's next completion. The callback may start another such play.
void PlayAnimation(Ref<Skeleton> anim, std::string_view name, Callback<> callBackOnce);
/// Queues it after the present one.
void CrossAnimation(Ref<Skeleton> anim, std::string_view name, bool loop, float delay = 0);

/// Null when there is none.
const RigData::Clip* GetAnimation(Ref<Skeleton> anim, std::string_view name);
/// Empty when there is none.
std::string GetAnimationNameByIndex(Ref<Skeleton> anim, int index);

/// Empty when there is none.
Ref<RigSlot> GetSlot(Ref<Skeleton> anim, std::string_view slotName);
// A negative index or an empty name shows nothing. An unknown slot is passed over; an unknown attachment throws.
void ChangeSlotDisplay(Ref<Skeleton> anim, std::string_view slotName, int attachmentIndex);
void ChangeSlotDisplay(Ref<Skeleton> anim, std::string_view slotName, std::string_view attachmentName);

}  // namespace tavi::GameUtils::SkeletonAnimExtensions
