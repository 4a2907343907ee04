#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tavi {

/// What tools need of the page they are on. Its preloaded textures are in BasePageManager::loadedTexture.
class ToolPage {
 public:
  /// A page calls `ToolPage::SetCurrent(this)` when it is created.
  static void SetCurrent(Owner page) { current_ = page; }
  /// Null when there is no page. Never keep it.
  static ToolPage* Current() { return dynamic_cast<ToolPage*>(current_.Get()); }

  /// Plays the small tool-done sparkle and its sound at a world point; a new copy leaves an earlier one playing.
  virtual void PlayQuanpingsmallParticleAt(Vec3 position, bool newParticle) = 0;

 protected:
  ~ToolPage() = default;

 private:
  static inline Owner current_;
};

}  // namespace tavi
