/*
 * Carries out the internal adapter's less direct calls: it reads the storage path, writes pictures
 * below it and captures the screen.
 */
#include "bridge/device/adapters.h"

#include <fmt/chrono.h>

#include <ctime>

#include "engine/graphics/graphics.h"
#include "engine/host/platform.h"
#include "engine/host/storage.h"

namespace tavi {

std::optional<std::string> ZelvoInternalAdapter::getSdcardPath() const {
  // Uses Invoke rather than Call, because a device without storage returns a value that holds no
  // string.
  const DeviceValue path = AndroidHelper::getInternalAndroidObject()->Invoke(_methodGetSdPath, {});
  if (const auto* text = std::get_if<std::string>(&path)) return *text;
  return std::nullopt;
}

std::optional<std::string> ZelvoInternalAdapter::saveImageToAlbum(const std::string& dir, std::string_view data) const {
  const std::optional<std::string> storage = getSdcardPath();
  if (data.empty() || !storage) return std::nullopt;

  Storage& files = Platform::Current().GetStorage();
  const std::string stem = fmt::format("{}/{}/{:%Y%m%d%H%M%S}", *storage, dir, fmt::localtime(std::time(nullptr)));
  std::string file = stem + ".png";
  // A second photo in the same second must not take the first one's place.
  for (int copy = 2; files.Exists(file); ++copy) file = fmt::format("{}-{}.png", stem, copy);
  if (!files.Write(file, data)) return std::nullopt;
  // Comes after the write, when the file is there to be found.
  refreshDCIM(file);
  return file;
}

TexturePtr ZelvoInternalAdapter::getTexture() const { return Texture::FromPixels(Graphics::CaptureScreen()); }

}  // namespace tavi
