#pragma once

#include <string>

#include "engine/core/world_local.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace tavi {

class Canvas;
class Image;

/// The overlay that every scene switch goes through. It stays up until the new page has preloaded and removes it.
class Loading final : public Component {
 public:
  /// The empty scene that stands between any two others.
  static constexpr const char* kSceneBetween = "LoadingPage";
  /// Where a switch goes when its scene cannot be loaded.
  static constexpr const char* kFallbackScene = "MapPage";
  /// The template of the overlay.
  static constexpr const char* kTemplate = "Loading";

  /// While a switch is under way this gives its overlay, and the request is dropped. Empty when the overlay cannot be
  /// made: the scene is then loaded straight away.
  static Ref<Loading> Create(std::string nextScene, float delay = 0);

  static inline Ref<Loading> current;
  static inline WorldLocal<std::string> prevSceneName;

  void Remove();

  Ref<Canvas> canvas;
  Ref<Image> block;  ///< For the fade through black at the end.
  Ref<Node> content;
  Ref<Node> studioAnim;
  Ref<Node> transitionAnim;  ///< Optional.
  Ref<Image> bgImage;        ///< Optional.
  float tweenTime = 0.1f;
  // These two take effect when they are set before the overlay's first frame.
  float nextDelay = 0;
  bool isLaunchLoading = false;

  Event<Ref<Loading>> OnLoadStart, OnLoading, OnLoadEnd, OnRemoved;

 private:
  void Created() override;
  void Begin() override { Start(Switch()); }

  Routine Switch();
  Routine PlayIntro();
  Routine LeaveOldScene();
  Routine EnterNextScene();
  Routine FadeAway();
  void CoverScene();

  std::string nextScene_;
  float delay_ = 0;
  Ref<Node> canvasBlock_;
  bool removing_ = false;
};

}  // namespace tavi
