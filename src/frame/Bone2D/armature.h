#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "frame/Bone2D/slot.h"
#include "frame/Bone2D/texture_frames.h"

namespace tavi::Bone2D {

/// A character or an animated prop, made by `rig: drawing#rig`. It plays one animation at a time, which loops if its
/// clip does. Disabling it puts back the drawn pose, with the slots' colours and displays; enabling it starts the
/// current animation again.
class Armature final : public Rig {
 public:
  // Playing the current animation does not restart it. An unknown name logs a warning and plays nothing, and so does
  // an inactive armature, without the warning. Any `fadeDt` above 0.001 blends over a tenth of the new clip.

  void PlayAnimation(const std::string& animName);
  void PlayAnimation(std::string_view animName, float fadeDt);
  /// Calls back one clip length from now, looping or not. A later play, or disabling, drops the callback.
  void PlayAnimation(std::string_view animName, Callback<> callBack, float fadeDt = 0);
  void PlayAnimationByIndex(int index);
  void PlayAnimationByIndex(int index, float fadeDt);
  void PlayAnimationByIndex(int index, Callback<> callBack, float fadeDt = 0);
  /// One after another; calls back after the last.
  void PlayAnimations(std::vector<std::string> animNames, Callback<> callBack, float fadeDt = 0);

  /// `co_await armature->PlayThrough("2_work")`. The waiter ends there if the callback is dropped.
  Completion PlayThrough(std::string_view animName, float fadeDt = 0);
  Completion PlayThrough(int index, float fadeDt = 0);
  /// Waits while the animator is paused, and then for the end of the frame.
  Routine Sync();

  /// -1 is no animation.
  float AnimIndex() const { return animIndex; }
  void SetAnimIndex(float index);

  /// An unknown name logs a warning and gives nothing. FindSlot asks without the warning.
  Ref<Slot> GetSlot(std::string_view slotName) const { return Rig::GetSlot(slotName).As<Slot>(); }
  void ChangeSlotDisplayIndex(std::string_view slotName, int displayIndex);

  bool FlipX() const { return flipX_; }
  bool FlipY() const { return flipY_; }
  void SetFlipX(bool flip);
  void SetFlipY(bool flip);
  /// These reach the `sonArmatures` too.
  void SetSortingLayer(SortingLayer layer);
  void SetSortingOrder(int order);
  bool PreMultiplyAlpha() const;
  void SetPreMultiplyAlpha(bool premultiplied);

  /// With two or more `skins`, a slot's displays are the children of its child named after the skin, or "default".
  int SkinIndex() const { return skinIndex_; }
  std::string SkinName() const;
  void SetSkinIndex(int index);
  void SetSkinName(std::string_view name);

  /// The picture on the first display of that name, shown or not; or empty.
  Ref<Drawable> GetAttachmentByName(std::string_view name) const;
  Ref<Graphic> GetUIAttachmentByName(std::string_view name) const { return GetAttachmentByName(name).As<Graphic>(); }

  /// A display's new image: another frame of the atlas, or else a whole texture with a material.
  struct Swap {
    std::string frameName;
    TexturePtr texture;
    MaterialPtr material;
    bool useMaterialBlock = true;  ///< When off, the texture becomes the material's "_Image" too.
  };
  // Each of these does nothing unless the display of that name is of its kind.
  void ChangeSpriteFrame(std::string_view name, const Swap& swap);
  void ChangeSpriteMesh(std::string_view name, const Swap& swap);
  void ChangeSpriteRenderer(std::string_view name, const Swap& swap);
  void ChangeUIFrame(std::string_view name, const Swap& swap);
  void ChangeUIMesh(std::string_view name, const Swap& swap);
  void ChangeImage(std::string_view name, const Swap& swap);

  void SetToPose();
  void Build(NodeBuild& build, const Data& value);

  /// The animations' names, by index.
  std::vector<std::string> anims;
  std::vector<std::string> skins;
  std::vector<Ref<Armature>> sonArmatures;
  std::shared_ptr<TextureFrames> textureFrames = std::make_shared<TextureFrames>();
  /// Scene data and clips write this; it is applied after the clips of each frame.
  float animIndex = -1;
  /// The request for the next switch.
  float crossFade = 0;

 protected:
  Ref<RigSlot> AddSlot(Node& part) override;
  void AddPicture(Node& display, const SpritePtr& sprite) override;

  void Created() override;
  void Enabled() override;
  void Tick() override;
  void LateTick() override;
  void Disabled() override;

 private:
  int IndexOf(std::string_view animName) const;
  Routine Play(int index, Callback<> callBack);
  void SwitchClip();
  void Flip(bool& flipped, bool flip, Vec3 halfTurn);
  void ResetSlotZOrder();
  void ShowSkin();
  template <class Kind>
  void Change(std::string_view name, const Swap& swap);

  float appliedIndex_ = -1;
  float leftSteps_ = 0;
  Callback<> callback_;
  int skinIndex_ = 0;
  bool flipX_ = false, flipY_ = false;
};

}  // namespace tavi::Bone2D
