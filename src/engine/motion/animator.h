#pragma once

#include <vector>

#include "engine/assets/rig_data.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace tavi {

class Rig;
class RigSlot;
struct FieldInfo;

/// Plays one clip at a time on its rig, while it is live. A clip writes only what it keys, and stops writing when it
/// and its tail are over.
class Animator final : public Component {
 public:
  /// From its start, which shows at once. With `fadeSeconds` it blends in from the present pose.
  void Play(const RigData::Clip& clip, bool loop, float fadeSeconds = 0);
  /// Leaves the rig as it stands.
  void Stop();

  /// Null when there is none. A finished clip stays the current one.
  const RigData::Clip* CurrentClip() const { return clip_; }
  /// The clip's own seconds since it was played, through all its loops.
  float Elapsed() const { return static_cast<float>(elapsed_); }

  /// 0 pauses.
  float speed = 1;
  Event<RigData::Event> onEvent;
  /// At the clip's end, and at the end of each loop.
  Event<> onComplete;
  Ref<Rig> rig;

  /// The engine's pass over all clips.
  static void AdvanceAll();

 protected:
  void Enabled() override;

 private:
  /// A track with what it writes to.
  struct Channel {
    const RigData::Track* track = nullptr;
    Ref<Node> part;
    Ref<RigSlot> slot;
    Ref<Component> component;
    const FieldInfo* field = nullptr;
    float fadeFrom = 0;
  };

  Channel Bind(const RigData::Track& track) const;
  void BindField(Channel& channel) const;
  float Read(const Channel& channel) const;
  static void Write(const Channel& channel, float value, float unit);
  void Advance();
  void Pose();
  void Announce(double from, double to);

  const RigData::Clip* clip_ = nullptr;
  std::vector<Channel> channels_;
  bool loop_ = false;
  bool announced_ = false;
  double elapsed_ = 0;
  float fadeSeconds_ = 0;
  std::int64_t playedInStep_ = 0;
  int plays_ = 0;  // Tells a listener's own play from the one that called it.
};

}  // namespace tavi
