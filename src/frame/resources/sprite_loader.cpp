/*
 * Looks up packaged sprites and runs the routines that bring one texture from either folder to a
 * sprite renderer, an image or a callback. The overloads share Obtain, which writes through a
 * pointer into the frame of the routine awaiting it. A target is checked after the wait, since it
 * may be gone by then.
 */
#include "frame/resources/sprite_loader.h"

#include "engine/assets/assets.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "frame/resources/raw_fetch.h"

namespace tavi::SpriteLoader {
namespace {

/// Only to be awaited, by the routine that owns `texture`.
Routine Obtain(ResourceType type, std::string url, TexturePtr* texture) {
  if (type == ResourceType::Resources) {
    *texture = Texture::Find(url);
    co_return;
  }
  RawFetch fetch(rawAssetPath + url);
  co_await fetch;
  *texture = fetch.DecodeTexture();
}

}  // namespace

SpritePtr LoadSprite(std::string_view path) { return Sprite::Create(Texture::Find(path)); }

SpriteMap LoadAllSprites(std::string_view drawing) {
  // The "#" closes the drawing's name, so "ui/icon" does not also match "ui/icon2#a".
  const std::string prefix = std::string(drawing) + "#";
  const auto& baked = Assets::Index().sprites;
  SpriteMap sprites;
  // The index is sorted, so a drawing's sprites lie together and the loop ends at the first key
  // without the prefix.
  for (auto entry = baked.lower_bound(prefix); entry != baked.end() && entry->first.starts_with(prefix); ++entry) {
    sprites[entry->first.substr(prefix.size())] = Sprite::Find(entry->first);
  }
  return sprites;
}

Routine LoadTexture(ResourceType type, std::string url, Ref<Node> target, Callback<> callback) {
  // A node without a renderer gets one frame to receive it, and the renderer is looked up afresh
  // after the load. The node itself must exist when the routine starts.
  if (!target->Get<SpriteRenderer>()) co_await NextFrame();
  TexturePtr texture;
  co_await Obtain(type, url, &texture);
  const Ref<SpriteRenderer> renderer = target ? target->Get<SpriteRenderer>() : nullptr;
  if (texture && renderer) renderer->sprite = Sprite::Create(texture);
  callback();
}

Routine LoadTexture(ResourceType type, std::string url, Ref<Image> image, Callback<> callback) {
  TexturePtr texture;
  co_await Obtain(type, url, &texture);
  if (texture && image) image->SetSprite(Sprite::Create(texture));
  callback();
}

Routine LoadTexture(ResourceType type, std::string url, Callback<SpritePtr> callback) {
  TexturePtr texture;
  co_await Obtain(type, url, &texture);
  callback(Sprite::Create(texture));
}

Routine LoadTexture(ResourceType type, std::string url, Callback<TexturePtr> callback) {
  TexturePtr texture;
  co_await Obtain(type, url, &texture);
  // A packaged texture that is not found ends without a callback, while a raw one calls back with
  // null. StoryBoardPopup uses that null to keep its image disabled.
  if (texture || type == ResourceType::RawAssets) callback(texture);
}

}  // namespace tavi::SpriteLoader
