#pragma once

#include <limits>

#include "engine/motion/particle_system.h"
#include "tools/foam/lather.h"
#include "tools/paint/sprite_rub_tool.h"

namespace tavi {

/// A sprite that lathers or rinses. It calls `onComplete` once it has flown home, so its drag needs a back effect
/// that takes time.
class SpriteLatherTool : public SpriteRubTool {
 public:
  SpritePtr used;  ///< Shown while it is dragged.

 protected:
  void OnBeginDragAction() override;
  void OnEndDragAction() override;

  bool finished_ = false;

 private:
  void OnTweenBackAction() final;
};

class SpriteFoamTool final : public SpriteLatherTool, public Lather {
 public:
  SpriteFoamTool() : Lather(Blobs::Still) { addFoamCompleteRate = 0.9f; }

  /// Starts afresh on these slots, and can be dragged again. Blobs from before are forgotten.
  void Init(ScribbleCheckDataPtr data);
  void AddFoam(Vec3 worldPoint);
  /// The radius is in the container's units.
  void RemoveFoam(Vec3 worldPoint, float radius);
  bool IsCleanOver() const { return foamCount() == 0; }

  /// Rises to 1 while it lathers, and again while its foam is rinsed.
  Callback<float> onProgress;

 private:
  void Begin() override;
  void OnDragAction() override;
  void OnEndDragAction() override;
  void Finish();
};

/// Loses its collider when the foam is gone.
class SpriteFoamCleanTool final : public SpriteLatherTool {
 public:
  Ref<SpriteFoamTool> foamTool;
  Ref<ParticleSystem> dragParticle;
  float triggerRadius = 0.5f;                      ///< In the units of the maker's container.
  float maxY = std::numeric_limits<float>::max();  ///< The highest local y that it can be dragged to.

 private:
  void OnBeginDragAction() override;
  void OnDragAction() override;
  void OnEndDragAction() override;
};

}  // namespace tavi
