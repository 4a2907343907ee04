/*
 * Declares the storage that works on real folders of the disk. The three folder names are fixed at
 * construction and only handed out; the file methods take full paths and do not prepend a folder.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/host/storage.h"

namespace tavi {

class DiskStorage final : public Storage {
 public:
  /// Without a pictures folder, pictures go into the data folder.
  DiskStorage(std::string assetsFolder, std::string dataFolder, std::string picturesFolder = {})
      : assetsFolder_(std::move(assetsFolder)),
        dataFolder_(std::move(dataFolder)),
        picturesFolder_(picturesFolder.empty() ? dataFolder_ + "/Pictures" : std::move(picturesFolder)) {}

  std::string AssetsFolder() const override { return assetsFolder_; }
  std::string DataFolder() const override { return dataFolder_; }
  std::string PicturesFolder() const override { return picturesFolder_; }
  bool Exists(const std::string& path) const override;
  std::optional<std::string> Read(const std::string& path) const override;
  bool Write(const std::string& path, std::string_view bytes) override;
  bool Rename(const std::string& from, const std::string& to) override;
  std::optional<std::string> PrepareDataFolder() override;

 private:
  // The order matters: members are initialized as declared, and the default for picturesFolder_ is
  // built from dataFolder_, which must be ready by then.
  std::string assetsFolder_, dataFolder_, picturesFolder_;
};

}  // namespace tavi
