#pragma once

#include <string>

#include "frame/popups/base_pop_up.h"

namespace tavi {

/// Shows a picture with its lettering, plays a sound, and closes by itself.
class StoryBoardPopup final : public BasePopUp {
 public:
  /// Both pictures are files of the raw folder; one that is missing is not shown.
  static Ref<StoryBoardPopup> ShowStoyBoard(std::string bgurl, std::string txtInfoUrl, std::string sounds,
                                            float soundTime);
  void Close() override;

  Ref<RawImage> bg, txtInfo;
  std::string bgUrl, txtInfoUrl, sound;
  float soundTime = 0;

 private:
  void Begin() override;
  void OnStart() override;
  void OnShow() override;
  void ShowPicture(Ref<RawImage> image, const std::string& url);
};

}  // namespace tavi
