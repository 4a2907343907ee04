#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tavi {

/// A baked rig. The bake has already merged its actors into it and resolved gestures and easings into plain keys.
/// Lengths are design pixels with y up, angles are degrees anticlockwise.
struct RigData {
  /// A picture that a slot can show, with the sprite's pivot on the slot's.
  struct Display {
    std::string name;
    std::string sprite;
    void Fields(auto& io) { io(name, sprite); }
  };

  /// A bone or, when it has displays, a slot. Parts are listed depth first, which is also back to front.
  struct Part {
    std::string name;
    int parent = -1;  ///< -1 is the rig's root.
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    std::vector<Display> displays;
    int shown = 0;  ///< -1 shows none.
    Color color;
    bool IsSlot() const { return !displays.empty(); }
    void Fields(auto& io) { io(name, parent, position, rotation, scale, displays, shown, color); }
  };

  /// Transform channels hold local values, not offsets. Display and Order (an offset in the drawing order) step.
  enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Display, Order, Field };

  struct Key {
    float time = 0;
    float value = 0;
  };

  struct Track {
    int part = -1;
    Channel channel = Channel::X;
    std::string field;      ///< For Channel::Field: "Type.field" of a component on the part.
    std::vector<Key> keys;  ///< At least one, in order of time.
    /// Linear between keys unless the channel steps; the first and last values hold outside them.
    float ValueAt(float time) const;
    void Fields(auto& io) { io(part, channel, field, keys); }
  };

  struct Event {
    float time = 0;
    std::string text;
    int integer = 0;
    float real = 0;
    void Fields(auto& io) { io(time, text, integer, real); }
  };

  struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    /// Seconds of keys after `length` that repeat once a single play is over, so that characters go on breathing.
    float tail = 0;
    std::vector<Track> tracks;
    std::vector<Event> events;
    /// Where in the keys a play stands after `elapsed` seconds.
    float KeyTime(float elapsed, bool looping) const;
    void Fields(auto& io) { io(name, length, loop, tail, tracks, events); }
  };

  std::vector<Part> parts;
  std::vector<Clip> clips;  ///< In the order of their source, which gives them their indices.

  const Clip* FindClip(std::string_view name) const;
  void Fields(auto& io) { io(parts, clips); }

  std::string Encode() const;
  /// Throws std::runtime_error on damaged bytes.
  static RigData Decode(std::string_view bytes);
};

/// The numbers of a rig's slots from back to front, when each is moved so many places forward. An offset that leads out
/// of the rig, or to a place already taken, is ignored.
std::vector<int> SlotOrder(const std::vector<int>& offsets);

}  // namespace tavi
