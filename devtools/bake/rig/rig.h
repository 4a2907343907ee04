#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/rig/clip_source.h"
#include "bake/studio.h"

namespace tavi::bake {

/// A bone, a slot or an actor. Places are on the page that it was drawn on, y down.
struct RigPart {
  struct Display {
    std::string name;
    std::string sprite;
    Picture picture;
    CutRef cut;
  };

  std::string name;
  const Element* element = nullptr;
  int parent = -1;
  Vec2 pivot;
  /// An actor's parts lie on the character's page: this maps that page onto the rig's.
  Affine placement;
  std::vector<Display> displays;
  int shown = 0;
  float alpha = 1;
  int follows = -1;
  bool fromCast = false;  ///< Its sprites belong to the character's own drawing.
  /// A character's part whose pictures are copied onto the pages of the rig that it stands in, as an actor with
  /// `data-pages="rig"` asks.
  bool copiedFromCast = false;

  /// -1 for "none"; empty when there is no such display.
  std::optional<int> FindDisplay(const std::string& display) const;
};

struct Rig;

struct Actor {
  std::string name;
  int part = 0;
  const Rig* cast = nullptr;
};

/// A rig as its sources describe it. Part numbers are those of the RigData, where -1 is the root.
struct Rig {
  std::string name;  ///< "level1/bath#kettle"
  const Drawing* drawing = nullptr;
  Vec2 pivot;
  std::vector<RigPart> parts;
  std::vector<Actor> actors;
  ClipList clips;

  std::optional<int> FindPart(const std::string& part) const;
  /// Whether `part` is `ancestor` or hangs somewhere under it.
  bool IsWithin(int part, int ancestor) const;
  /// The parts as they are drawn, without any clips.
  RigData Setup() const;
};

/// Reads a `data-rig` element with its clips, and cuts out its pictures.
Rig ReadRig(Studio& studio, const Element& element);

/// A rig of nothing but this actor, whose page is the coordinates of the actor's element.
Rig ReadLoneActor(Studio& studio, const Element& actor);

}  // namespace tavi::bake
