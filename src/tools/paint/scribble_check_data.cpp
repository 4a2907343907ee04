/*
 * Supplies sets of check points, either written out in scene data as a map or looked up by a
 * picture's name. Named sets go through `loaded` and are shared, so a change to one reaches its
 * other holders.
 */
#include "tools/paint/scribble_check_data.h"

#include "engine/assets/assets.h"
#include "engine/core/world_local.h"
#include "engine/graphics/shared_by_name.h"
#include "engine/scene/codec.h"

namespace tavi {
namespace {

WorldLocal<SharedByName<ScribbleCheckData>> loaded;

}  // namespace

ScribbleCheckDataPtr ScribbleCheckData::Find(std::string_view name) {
  return loaded->Get(name, [name]() -> ScribbleCheckDataPtr {
    const Manifest::CheckPoints* baked = Assets::Find(Assets::Index().checkPoints, name);
    if (!baked) return nullptr;
    auto data = std::make_shared<ScribbleCheckData>(Vec2(baked->grid), baked->points);
    // Baked points are in pixels, so (250, -50) becomes (2.5, -0.5), while `gridSize` stays as it
    // is.
    for (Vec2& point : data->checkPoints) point /= kPixelsPerUnit;
    return data;
  });
}

void Read(const Data& data, ScribbleCheckDataPtr& value, const Node& origin) {
  if (data.IsMap()) {
    value = std::make_shared<ScribbleCheckData>();
    Read(data, *value, origin);
  } else {
    value = ReadNamed<ScribbleCheckData>(data, "set of check points");
  }
}

}  // namespace tavi
