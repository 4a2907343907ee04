#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/loader.h"
#include "tools/paint/scribble_check_data.h"

namespace tavi {

/// The foam of one maker: slots over an area, each of which carries at most one blob.
class Lather {
 public:
  int foamCount() const { return static_cast<int>(blobs_.size()); }
  /// In the world.
  std::vector<Vec2> OpenSlots() const { return SlotsInWorld(false); }
  std::vector<Vec2> FoamedSlots() const { return SlotsInWorld(true); }

  /// The slots, in the container's units. One is reached from within a grid cell's width.
  ScribbleCheckDataPtr checkData;
  Ref<Node> foamAddContainer;
  TemplateName foamTemplate;
  float addFoamCompleteRate = 0.95f;
  /// The most that a blob may stray from its slot along each axis, and from its template's scale.
  float randomOffset = 0.25f, randomScale = 0.5f;
  AudioClip addFoamSound, removeFoamSound;
  std::string addFoamSoundPath, removeFoamSoundPath;

  /// Lists the fields above in a maker's description.
  template <class Description>
  static void Describe(Description type) {
    type.template Field<&Lather::checkData>("checkData");
    type.template Field<&Lather::foamAddContainer>("foamAddContainer");
    type.template Field<&Lather::foamTemplate>("foamTemplate");
    type.template Field<&Lather::addFoamCompleteRate>("addFoamCompleteRate");
    type.template Field<&Lather::randomOffset>("randomOffset");
    type.template Field<&Lather::randomScale>("randomScale");
    type.template Field<&Lather::addFoamSound>("addFoamSound");
    type.template Field<&Lather::removeFoamSound>("removeFoamSound");
    type.template Field<&Lather::addFoamSoundPath>("addFoamSoundPath");
    type.template Field<&Lather::removeFoamSoundPath>("removeFoamSoundPath");
  }

 protected:
  enum class Blobs { Still, Pulsing };

  explicit Lather(Blobs blobs) : motion_(blobs) {}
  ~Lather() = default;

  /// The share of the slots that carry foam.
  float FoamShare() const;
  bool IsLathered() const { return FoamShare() >= addFoamCompleteRate; }

  /// Foams the first open slot within reach of the point, and tells whether there was one.
  bool AddBlobNear(Vec3 worldPoint);
  /// The radius is in the container's units.
  void PopBlobsNear(Vec3 worldPoint, float radius);
  /// Everything in the container, forgotten blobs too.
  void PopAllBlobs();
  void ForgetBlobs() { blobs_.clear(); }

 private:
  using SlotKey = std::pair<float, float>;

  bool IsFoamed(Vec2 slot) const { return blobs_.contains({slot.x, slot.y}); }
  std::vector<Vec2> SlotsInWorld(bool foamed) const;
  Ref<Node> GrowBlob(Vec2 slot) const;
  void Pop(Ref<Node> blob) const;

  Blobs motion_;
  std::map<SlotKey, Ref<Node>> blobs_;
};

}  // namespace tavi
