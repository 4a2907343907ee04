#pragma once

#include <string>

#include "levelframe/page/game_page_manager.h"

namespace tavi {

class Button;
class Skeleton;
class UIEffect;

/// The title screen. Play comes last in its intro, and the back key offers to quit.
class HomePageManager final : public GamePageManager {
 public:
  void OnClickPlay();
  void OnClickReset();
  void OnClickRateus();
  void OnClickPrivacy() const;

  static void SetAnchorPosOffset(Ref<Node> element, Vec2 offset);
  /// Loads the page's pictures again and reports nothing; with none to load it completes the preload.
  void preload();

  Ref<Skeleton> anim;  ///< The scene holds it on its first frame, at time scale 0.
  Ref<Node> logo;      ///< Inactive; its first child is an armature.
  Ref<Button> btnPlay;
  Ref<UIEffect> btnPrivacy, btnReset, btnRateUs, btnMore;
  std::string androidPrivacyUrl;

 private:
  void Created() override {}
  void Init() override;
  void OnLoadingRemoved() override { Start(ShowAnim()); }
  void Tick() override;

  Routine ShowAnim();
  Routine ShowTitleScene();
  Routine ShowLogo();
  Routine ShowButtons();
  void AskToQuit();
};

}  // namespace tavi
