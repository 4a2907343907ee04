#pragma once

#include <string_view>

#include "engine/assets/data.h"
#include "engine/assets/manifest.h"
#include "engine/scene/node.h"

// The loader's inside: from data to nodes. Everything here throws DataError.
namespace tavi {

/// A scene is read like a node that has nothing but children.
enum class DataKind { Node, Scene };

void BuildFromData(Node& sleeping, const Data& data, DataKind kind);

/// A scene or template file, parsed once.
const Data& Document(const Manifest::File& file);
/// Null when there is no template of that name.
const Data* FindTemplate(std::string_view name);

}  // namespace tavi
