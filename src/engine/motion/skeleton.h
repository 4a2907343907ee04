#pragma once

#include <deque>
#include <string>

#include "engine/motion/rig.h"
#include "engine/scene/event.h"

namespace tavi {

/// A rig that is told for each play whether to loop, and can queue what follows. It has one track, and keeps its
/// pose and its place in the animation while it is inactive. Scene data makes one with `skeleton: drawing#rig`.
class Skeleton final : public Rig {
 public:
  /// Null when there is none. Clips() lists them all, with their names and lengths.
  const RigData::Clip* FindAnimation(std::string_view name) const { return data->FindClip(name); }
  /// Empty when nothing has been played.
  std::string CurrentAnimation() const;

  /// Starts it afresh and empties the queue. An unknown name logs a warning and changes nothing.
  void SetAnimation(std::string_view name, bool loop);
  /// Queues it for `delay` seconds after the one before it ends, or ends its present loop.
  void AddAnimation(std::string_view name, bool loop, float delay = 0);
  /// `co_await skeleton->PlayThrough("wave")` plays it once. The waiter ends there if another play cuts it short.
  Completion PlayThrough(std::string_view name);

  float TimeScale() const;
  void SetTimeScale(float scale);

  /// Shows the slot's display of that name; an empty name shows none. An unknown name logs a warning.
  void SetAttachment(std::string_view slotName, std::string_view attachmentName);

  /// With the animation's name, when it ends and each time it loops.
  Event<std::string> onComplete;
  /// How long one animation blends into the next.
  float mixSeconds = 0.1f;

 protected:
  void Created() override;
  void LateTick() override;

 private:
  struct Entry {
    const RigData::Clip* clip = nullptr;
    bool loop = false;
    float delay = 0;
  };

  const RigData::Clip* Require(std::string_view name) const;
  void Play(const Entry& entry);
  void OnClipComplete();

  std::deque<Entry> queue_;
  bool looping_ = false;
  float endsAt_ = 0;  // In the animator's elapsed time.
  Callback<> playedThrough_;
};

}  // namespace tavi
