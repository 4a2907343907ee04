/*
 * Turns PNG and JPEG bytes into Pixels and back through SDL_image, by way of an SDL surface.
 * Encoding goes to a stream that grows a string in memory.
 */
#include "platform/sdl_image_codec.h"

#include <SDL_image.h>

#include "platform/sdl_surface.h"

namespace tavi {
namespace {

/// What `save` writes to the stream it is given; nothing when it fails.
template <class Save>
std::string Written(Save save) {
  std::string bytes;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.size = [](SDL_RWops* self) -> Sint64 {
    return std::ssize(*static_cast<std::string*>(self->hidden.unknown.data1));
  };
  // Moves nowhere and reports the end, since the stream can only append.
  stream.seek = [](SDL_RWops* self, Sint64, int) { return self->size(self); };
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  return save(&stream) == 0 ? bytes : "";
}

}  // namespace

std::optional<Pixels> SdlImageCodec::Decode(std::string_view bytes) {
  // Goes by the first bytes, so other formats are turned away even where SDL_image could read
  // them.
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return std::nullopt;
  return ToPixels(Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
}

std::string SdlImageCodec::EncodePng(const Pixels& pixels) {
  // The 0 keeps SDL_image from closing the stream, which lies on Written's stack and has no close
  // function.
  return Written([&](SDL_RWops* stream) { return IMG_SavePNG_RW(ToSurface(pixels).get(), stream, 0); });
}

std::string SdlImageCodec::EncodeJpeg(const Pixels& pixels, int quality) {
  return Written([&](SDL_RWops* stream) { return IMG_SaveJPG_RW(ToSurface(pixels).get(), stream, 0, quality); });
}

}  // namespace tavi
