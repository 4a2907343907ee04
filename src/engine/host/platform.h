#pragma once

#include <string>
#include <vector>

namespace tavi {

class GraphicsBackend;
class Speaker;
class Storage;

/// The machine that the game runs on. Input goes the other way: a platform posts it to Input.
class Platform {
 public:
  /// Makes a platform the current one for as long as it lives.
  class InUse {
   public:
    explicit InUse(Platform& platform);
    InUse(const InUse&) = delete;
    InUse& operator=(const InUse&) = delete;
    ~InUse();
  };

  /// The platform of the running Engine.
  static Platform& Current();

  virtual ~Platform() = default;

  virtual GraphicsBackend& GetGraphics() = 0;
  virtual Speaker& GetSpeaker() = 0;
  virtual Storage& GetStorage() = 0;

  /// Starts a program found on the search path, with these arguments as they stand and no shell, and does not wait for
  /// it. False when it could not be started.
  virtual bool StartProgram(const std::vector<std::string>& command) = 0;

  /// Ends the game once this step is over.
  void Quit() { quitting_ = true; }
  bool IsQuitting() const { return quitting_; }

  /// Design pixels of the window kept free below the picture: screen points from y = -height up to 0.
  float BannerHeight() const { return bannerHeight_; }
  void SetBannerHeight(float height) { bannerHeight_ = height; }

  /// How many pictures a window draws in a second at most. It does not change the number of steps.
  int FrameRate() const { return frameRate_; }
  void SetFrameRate(int rate) { frameRate_ = rate > 0 ? rate : kFullFrameRate; }

 private:
  static constexpr int kFullFrameRate = 60;

  bool quitting_ = false;
  int frameRate_ = kFullFrameRate;
  float bannerHeight_ = 0;
};

}  // namespace tavi
