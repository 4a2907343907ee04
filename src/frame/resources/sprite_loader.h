#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"

namespace tavi {

class Image;

using SpriteMap = std::map<std::string, SpritePtr, std::less<>>;
using TextureMap = std::map<std::string, TexturePtr, std::less<>>;

/// Makes sprites of whole textures, with the pivot in the middle.
namespace SpriteLoader {

enum class ResourceType { Resources, RawAssets };

/// Null when no texture was baked under that name.
SpritePtr LoadSprite(std::string_view path);
/// Every sprite of a drawing, by its name within the drawing.
SpriteMap LoadAllSprites(std::string_view drawing);

// Start these on a component of your own. Only the raw folder takes a frame. A picture that is missing is not shown.

/// Onto the node's sprite renderer.
Routine LoadTexture(ResourceType type, std::string url, Ref<Node> target, Callback<> callback);
Routine LoadTexture(ResourceType type, std::string url, Ref<Image> image, Callback<> callback);
Routine LoadTexture(ResourceType type, std::string url, Callback<SpritePtr> callback);
/// Does not call back for a packaged texture that is missing.
Routine LoadTexture(ResourceType type, std::string url, Callback<TexturePtr> callback);

}  // namespace SpriteLoader
}  // namespace tavi
