/*
 * Makes sprites from the asset index by name, or from any texture at run time. Both ways go
 * through Cut, which works out the texture coordinates.
 */
#include "engine/graphics/sprite.h"

#include "engine/assets/assets.h"
#include "engine/core/world_local.h"
#include "engine/graphics/shared_by_name.h"

namespace tavi {
namespace {

WorldLocal<SharedByName<const Sprite>> baked;

Sprite Cut(TexturePtr texture, const Rect& rect, Vec2 pivot, std::string name) {
  // The lower limit avoids dividing by zero for an empty texture. In one 256 wide, x from 64 to
  // 128 becomes 0.25 to 0.5.
  const Vec2 size = glm::max(texture->Size(), 1e-3f);
  return {std::move(name), std::move(texture), rect, Rect::Between(rect.Min() / size, rect.Max() / size), pivot};
}

}  // namespace

SpritePtr Sprite::Find(std::string_view name) {
  const Manifest::Sprite* entry = Assets::Find(Assets::Index().sprites, name);
  if (!entry) return nullptr;
  return baked->Get(name, [&]() -> SpritePtr {
    TexturePtr texture = Texture::Find(entry->image);
    // Null is not remembered, so a later call tries again.
    if (!texture) return nullptr;
    Sprite sprite = Cut(std::move(texture), entry->rect, entry->pivot, std::string(name));
    sprite.position = entry->position;
    sprite.border = entry->border;
    return std::make_shared<Sprite>(std::move(sprite));
  });
}

SpritePtr Sprite::Create(TexturePtr texture, Vec2 pivot) {
  // The pointer is copied, not moved, because the other arguments read through it and their order
  // of evaluation is not fixed.
  return texture ? Create(texture, Rect::Between({}, texture->Size()), pivot, texture->name) : nullptr;
}

SpritePtr Sprite::Create(TexturePtr texture, const Rect& rect, Vec2 pivot, std::string name) {
  return texture ? std::make_shared<Sprite>(Cut(std::move(texture), rect, pivot, std::move(name))) : nullptr;
}

void Read(const Data& data, SpritePtr& value, const Node&) { value = ReadNamed<Sprite>(data, "sprite"); }

}  // namespace tavi
