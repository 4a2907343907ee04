#pragma once

#include <vector>

#include "bake/core/dialogue_row.h"
#include "bake/rig/rig.h"

namespace tavi::bake {

/// The rig with all its clips as plain keys. `rows` are those of its dialogue table.
RigData CompileRig(const Rig& rig, const std::vector<DialogueRow>& rows);

/// One moment of a clip, as a clip that holds it.
RigData::Clip CompileMoment(const Rig& rig, const ClipSource& clip, float time);

/// The compiled rig's file in the cache.
fs::path RigFile(Studio& studio, const Rig& rig);

}  // namespace tavi::bake
