#pragma once

#include <vector>

#include "bake/rig/rig.h"

namespace tavi::bake {

struct PosedDisplay {
  const RigPart::Display* display;
  Affine transform;  ///< From the page that the display was drawn on to the rig's page.
  Color color;

  Rect Bounds() const { return transform.Bounds(display->cut->box); }
};

/// What shows `elapsed` seconds into a clip of the compiled rig, back to front. An empty clip gives the drawn pose.
std::vector<PosedDisplay> Pose(const Rig& rig, const RigData& data, const RigData::Clip& clip, float elapsed);

Rect BoundsOf(const std::vector<PosedDisplay>& pose);

/// A placed character as a still picture, in its `data-pose`.
std::vector<PlacedPicture> PoseActor(Studio& studio, const Element& actor);

}  // namespace tavi::bake
