/*
 * Answers raw folder addresses from the asset index. The constructor reads the bytes, and decoding
 * waits until a texture is asked for.
 */
#include "frame/resources/raw_fetch.h"

#include "engine/assets/assets.h"

namespace tavi {

RawFetch::RawFetch(std::string address) : address_(std::move(address)) {
  if (!address_.starts_with(rawAssetPath)) return;
  const auto* file = Assets::Find(Assets::Index().rawFiles, std::string_view(address_).substr(rawAssetPath.size()));
  if (file) bytes_ = Assets::ReadFile(file->file, Assets::Described("file", address_, file->source));
}

TexturePtr RawFetch::DecodeTexture() const {
  const TexturePtr texture = bytes_ ? Texture::Decode(*bytes_) : nullptr;
  // The texture of "raw:/ui/a.png" is named "ui/a.png".
  if (texture) texture->name = address_.substr(rawAssetPath.size());
  return texture;
}

}  // namespace tavi
