/*
 * Works out which pictures of a rig show at one moment, and where. Pose starts from the drawn
 * state of each part, lets the clip's tracks overwrite it, chains the transforms from the root
 * down and lists the visible displays in slot order. PoseActor uses it for a still: it turns the
 * words of `data-pose` into a clip, has CompileMoment sample it and hands the result to Pose.
 */
#include "bake/rig/pose.h"

#include <array>

#include "bake/core/text.h"
#include "bake/rig/clips.h"
#include "engine/core/parse.h"

namespace tavi::bake {
namespace {

using Channel = RigData::Channel;

struct PartState {
  // Indexed by Channel, so the constructor's list must keep the order of that enum. Channels past
  // the end of the list start at 0.
  std::array<float, static_cast<int>(Channel::Field) + 1> values;
  Affine toPage;

  explicit PartState(const RigData::Part& p)
      : values{p.position.x, p.position.y, p.rotation, p.scale.x, p.scale.y,
               p.color.r,    p.color.g,    p.color.b,  p.color.a, static_cast<float>(p.shown)} {}
  float& operator[](Channel channel) { return values[static_cast<int>(channel)]; }
};

}  // namespace

std::vector<PosedDisplay> Pose(const Rig& rig, const RigData& data, const RigData::Clip& clip, float elapsed) {
  using enum Channel;
  std::vector<PartState> states{PartState({})};  // The root comes first, so each part is one further on.
  for (const RigData::Part& part : data.parts) states.emplace_back(part);
  const float time = clip.KeyTime(elapsed, clip.loop);
  for (const RigData::Track& track : clip.tracks) states[track.part + 1][track.channel] = track.ValueAt(time);

  // The y axis points up in a part's space and down on the page: with a pivot at (10, 20), the
  // point (0, 3) lies at (10, 17).
  const auto frameAt = [](Vec2 pivot) { return Affine{{1, 0}, {0, -1}, pivot}; };
  std::vector<int> slots, offsets;
  for (int i = -1; i < std::ssize(data.parts); ++i) {
    PartState& state = states[i + 1];
    // Reads the parent's finished transform, so parents must come before their children in
    // `parts`.
    state.toPage = (i < 0 ? frameAt(rig.pivot) : states[data.parts[i].parent + 1].toPage) *
                   Affine::FromPose({state[X], state[Y]}, {0, 0, state[Rotation]}, {state[ScaleX], state[ScaleY]});
    if (i < 0 || !data.parts[i].IsSlot()) continue;
    slots.push_back(i);
    offsets.push_back(static_cast<int>(state[Order]));
  }

  std::vector<PosedDisplay> pose;
  // SlotOrder works on positions in `slots`, which then lead to the part numbers.
  for (const int slot : SlotOrder(offsets)) {
    const RigPart& part = rig.parts[slots[slot]];
    PartState& state = states[slots[slot] + 1];
    if (state[Display] < 0 || state[Alpha] <= 0 || state.toPage.Collapsed()) continue;
    pose.push_back({&part.displays[static_cast<int>(state[Display])],
                    state.toPage * frameAt(part.pivot).Inverse(),
                    {state[Red], state[Green], state[Blue], state[Alpha]}});
  }
  return pose;
}

Rect BoundsOf(const std::vector<PosedDisplay>& pose) {
  Rect bounds;
  for (const PosedDisplay& posed : pose) {
    if (!posed.display->cut->IsBlank()) bounds = Union(bounds, posed.Bounds());
  }
  return bounds;
}

std::vector<PlacedPicture> PoseActor(Studio& studio, const Element& actor) {
  const Rig rig = ReadLoneActor(studio, actor);
  ClipSource::Play play;
  float time = 0;
  for (const std::string& word : Split(actor.Text("data-pose"), " ,")) {
    if (const std::optional<float> number = ParseNumber(word)) {
      time = *number;
    } else {
      play.gestures.push_back(&FindGesture(*rig.actors.front().cast, word, actor.At()));
    }
  }
  // A length one second past the moment keeps it inside the clip, and Measure trims gestures to
  // 0.8 seconds after it at the earliest.
  const ClipSource still{.length = time + 1, .plays = {play}};
  const RigData::Clip moment = actor.Has("data-pose") ? CompileMoment(rig, still, time) : RigData::Clip{};

  std::vector<PlacedPicture> pictures;
  for (const PosedDisplay& posed : Pose(rig, rig.Setup(), moment, 0)) {
    pictures.push_back({posed.display->picture, posed.transform, posed.color.a});
  }
  return pictures;
}

}  // namespace tavi::bake
