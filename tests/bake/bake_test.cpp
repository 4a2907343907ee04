/*
 * Gives a bake test its own project in a temporary folder. Write and Draw put sources under
 * content, Bake turns them into assets and reads the manifest back, and Pixel looks sprites up in
 * that manifest. A test therefore bakes before it asks for pixels, and bakes again after it
 * changes a source.
 */
#include "bake/bake_test.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace tavi::bake {

BakeTest::BakeTest() : folder(TemporaryBeside(fs::temp_directory_path() / "bake")) {}

BakeTest::~BakeTest() { fs::remove_all(folder); }

void BakeTest::Write(const std::string& path, const std::string& text) const {
  fs::create_directories((folder / "content" / path).parent_path());
  WriteFile(folder / "content" / path, text);
}

void BakeTest::Draw(const std::string& name, const std::string& shapes) const {
  Write(name + ".svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">)" + shapes + "</svg>");
}

int BakeTest::Bake() {
  // A new Cache over the same folder, so Made() counts this bake alone while earlier results can
  // still be found.
  Cache cache(folder / "cache");
  bake::Bake(Content(folder / "content"), cache, assets);
  // Not reached when the bake throws, so manifest then still describes the last good bake.
  manifest = ReadManifest(assets);
  return cache.Made();
}

std::string BakeTest::Failure() {
  try {
    Bake();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "no failure";
}

std::uint32_t BakeTest::Pixel(const std::string& name, Vec2 at) const {
  const Manifest::Sprite& sprite = manifest.sprites.at(name);
  const Manifest::Image& image = manifest.images.at(sprite.image);
  const Vec2 point = sprite.rect.Min() + sprite.rect.Size() * at;
  // Measured from the top here and turned round again below, because the stored rows start at the
  // bottom. In an image 20 high at density 1.5, a point at height 5 gives 22, which is row 7 of
  // 30.
  const glm::ivec2 pixel = Vec2(point.x, image.size.y - point.y) * image.density;
  const PackedImage packed = PackedImage::Decode(Asset(image.file));
  const int row = packed.height - 1 - pixel.y, band = row / PackedImage::kBandRows;
  std::vector<std::array<std::uint8_t, 4>> rows(packed.width * packed.RowsOf(band));
  packed.Unpack(band, std::as_writable_bytes(std::span(rows)));
  const auto [red, green, blue, alpha] = rows.at(row % PackedImage::kBandRows * packed.width + pixel.x);
  return std::uint32_t{alpha} << 24 | red << 16 | green << 8 | blue;
}

Bitmap BakeTest::Decode(const std::string& png) {
  int width = 0, height = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), std::ssize(png), &width, &height, nullptr, 4),
      stbi_image_free);
  if (!bytes) throw std::runtime_error("not a PNG");
  Bitmap bitmap{width, height};
  const stbi_uc* rgba = bytes.get();
  for (std::uint32_t& pixel : bitmap.pixels) {
    // Alpha is widened before the shift, since a promoted int has no room for 0xff in its top
    // byte.
    pixel = std::uint32_t{rgba[3]} << 24 | rgba[0] << 16 | rgba[1] << 8 | rgba[2];
    rgba += 4;
  }
  return bitmap;
}

}  // namespace tavi::bake
