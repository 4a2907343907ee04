#pragma once

#include "levelframe/page/game_page_manager.h"

namespace tavi {

class Image;
class RawImage;
class StoryUIController;
class SummaryDisplayUI;

/// Tells the opening story, and then opens the map.
class StoryPageManager final : public GamePageManager {
 public:
  static inline Ref<StoryPageManager> Instance;

  /// Leaves for the map.
  void Skip();

  // The page's own skip button. It starts out of sight, as the summary brings one with it.
  void OnClickSkip();
  void ShowSkip();
  void HideSkipAndText();

  static Routine LoadSpriteAndReplace(std::string path, Ref<RawImage> image, Callback<TexturePtr> callback = {}) {
    return ImageOwner::LoadSpriteAndReplace(std::move(path), image, std::move(callback));
  }

  Ref<Image> btnSkip;
  Ref<StoryUIController> uiController;
  Ref<SummaryDisplayUI> prevSmDisplay;

 private:
  void Created() override { Instance = this; }
  void Init() override;
  void OnLoadingRemoved() override;

  void StartPrevSmDisplay();
  void OnStoryEnd() { Skip(); }
};

}  // namespace tavi
