/*
 * Makes textures from baked assets, encoded bytes or pixels, and puts off the upload. Given pixels
 * wait in memory, premultiplied, until Stored first needs the GPU texture, and are then released.
 * Reading draws the texture into a render texture and reads that back.
 */
#include "engine/graphics/texture.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/world_local.h"
#include "engine/graphics/backend.h"
#include "engine/graphics/baked_texture.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/shared_by_name.h"

namespace tavi {
namespace {

WorldLocal<SharedByName<Texture>> baked;

/// A backdrop's texture is known by its sprite's name.
std::string_view ImageName(std::string_view name) {
  const Manifest::Sprite* sprite = Assets::Find(Assets::Index().sprites, name);
  const Manifest::Image* image = sprite ? Assets::Find(Assets::Index().images, sprite->image) : nullptr;
  // The image's name is used only if the sprite covers all of it. A sprite that is part of a
  // larger sheet keeps its own name, which Find then does not know as an image.
  return image && sprite->rect.Size() == image->size ? sprite->image : name;
}

}  // namespace

Texture::Texture(Vec2 size, float density, bool opaque) : size_(size), density_(density), opaque_(opaque) {}
Texture::~Texture() = default;

TexturePtr Texture::Find(std::string_view name) {
  // An image's own name comes first. Changing the name before the shared lookup lets a backdrop
  // and its image share one texture.
  if (!Assets::Index().images.contains(name)) name = ImageName(name);
  const Manifest::Image* image = Assets::Find(Assets::Index().images, name);
  if (!image) return nullptr;
  return baked->Get(name, [&] { return BakedTexture::Make(name, *image); });
}

TexturePtr Texture::Decode(std::string_view bytes) {
  std::optional<Pixels> pixels = Pixels::Decode(bytes);
  if (!pixels || pixels->width > kLongestSide || pixels->height > kLongestSide) return nullptr;
  return FromPixels(std::move(*pixels));
}

TexturePtr Texture::FromPixels(Pixels pixels) {
  TexturePtr texture(new Texture(Vec2(pixels.width, pixels.height)));
  pixels.Premultiply();
  texture->waiting_ = std::move(pixels);
  return texture;
}

Pixels Texture::ReadPixels(const Rect& area) const {
  const glm::ivec2 corner = glm::round(area.Min()), extent = glm::round(area.Size());
  // An empty area gives an empty picture, but one longer than kLongestSide makes Create throw.
  if (extent.x <= 0 || extent.y <= 0) return {};
  const RenderTexturePtr cut = RenderTexture::Create(extent.x, extent.y);
  // The whole texture is shifted so that the area's corner lands on (0, 0): for a corner of (10,
  // 20), a 100 by 50 texture goes from (-10, -20) to (90, 30).
  cut->Stamp(*this, Rect::Between(-corner, size_ - Vec2(corner)));
  return cut->ReadBack();
}

GpuTexture& Texture::Stored() const {
  if (stored_) return *stored_;
  Gpu& gpu = GraphicsBackend::Current().GetGpu();
  // Moved into a local, so the copy in memory goes when this returns.
  const Pixels pixels = std::exchange(waiting_, {});
  // With no pixels waiting, the texture is made from its size alone, at least 1 by 1.
  stored_ = pixels.data.empty() ? gpu.MakeTexture(std::max(Width(), 1), std::max(Height(), 1), nullptr)
                                : gpu.MakeTexture(pixels.width, pixels.height, pixels.data.data());
  return *stored_;
}

void Read(const Data& data, TexturePtr& value, const Node&) { value = ReadNamed<Texture>(data, "texture"); }

}  // namespace tavi
