#pragma once

#include <functional>
#include <string>

#include "engine/scene/singleton.h"
#include "frame/Bone2D/slot.h"
#include "tools/drag/collision_trigger_tool.h"

namespace tavi {

/// Ready-made steps for a collision tool, to be called from its hover event. `delta` is the work of one hover, and
/// the running sums are kept in a HandleTarget on the tool and on each target. A target hangs under the slot that it
/// stands for. Unless it says otherwise, `doneCallback` runs once the tool has finished its last target and is home.
class CommonToolLogicManager final : public Singleton<CommonToolLogicManager> {
 public:
  using Tool = Ref<CollisionTriggerTool>;
  using ColorGetter = std::function<Color()>;
  using ColorSetter = std::function<void(Color)>;

  /// Offsets are in world units.
  struct PourHandleConfig {
    Callback<> pourStartCallBack, pourDoneCallBack;
    Vec3 handleMoveOffset;
    float handleMoveTime = 0.5f;

    float pourRotation = 0;  ///< The world angle that the tool is tilted to.
    float rotationTime = 1;
    Vec2 startOffset;  ///< Its move while it tilts.

    float pourAnimTime = 3;
    Vec2 endOffset;  ///< Its move while it pours: once up or down, and to and fro sideways.
    bool enableHorizontalMove = true;
    int horizontalMoveLoopCount = 3;
    float pourEndDelayTime = 0.5f;
    std::string pourSoundName, pourLoopSoundName;

    Ref<Bone2D::Slot> fadeSlot;  ///< What is poured: it fades in meanwhile.
    /// Its display also grows into its own pose from this one.
    bool enableScaleSlot = false;
    Vec2 slotStartPosition, slotStartScale;
  };

  /// Shakes the slot's picture loose, until it hops off.
  void HandleHookTool(Tool tool, Callback<> doneCallback, float delta);
  void HandleShovelTool(Tool tool, Callback<> doneCallback, float delta);
  /// Steps the slot through its first three displays, and fades it out.
  void HandleCombHair(Tool tool, Callback<> doneCallback);

  // Rubbing a slot, or a sprite, out and in. Without `destoryCollider` the targets are restored at the end, so that
  // the step can be done again. The forms with nodes also serve a sprite with a hover listener, for which
  // `doneCallback` runs at once.

  void HandleEraseSlot(Tool tool, Callback<> doneCallback, float delta, bool destoryCollider, bool showProgress);
  void HandleEraseSlot(Ref<Node> tool, Ref<Node> target, Callback<> doneCallback, float delta, bool destoryCollider,
                       bool showProgress);
  void HandleDisplaySlot(Tool tool, Callback<> doneCallback, float delta, bool destoryCollider, bool showProgress);
  void HandleDisplaySlot(Ref<Node> tool, Ref<Node> target, Callback<> doneCallback, float delta, bool destoryCollider,
                         bool showProgress);

  // The same for a colour alone. Erasing calls back once, on passing below 0.3, and then fades the rest away for as
  // long as `owner` lives. Displaying calls back at every call that would pass 1.

  void HandleEraseColor(Owner owner, ColorGetter getter, ColorSetter setter, Callback<> doneCallback, float delta);
  void HandleDisplayColor(ColorGetter getter, ColorSetter setter, Callback<> doneCallback, float delta);
  void HandleEraseSlot(Ref<Bone2D::Slot> slot, Callback<> doneCallback, float delta);
  void HandleDisplaySlot(Ref<Bone2D::Slot> slot, Callback<> doneCallback, float delta);

  // These switch the tool's dragging off and block input while they bring its trigger point to its target.

  void HandleMoveToTarget(Tool tool, Callback<> arrivedCallback, float duration, Vec3 offset = {});
  void HandleJumpToTarget(Tool tool, Callback<> arrivedCallback, float power, float duration, Vec3 offset = {});
  /// Then plays the armature on or under the tool, and sends the tool home with its dragging on again.
  void HandleMoveToTargetAndPlayAnimation(Tool tool, Callback<> doneCallback, std::string playAnim,
                                          std::string standbyAnim, float duration, Vec3 offset = {});
  /// Then tilts it, and runs the particles on or under it.
  void HandleMoveToTargetAndPour(Tool tool, PourHandleConfig config);

  static Tween TweenSlotColor(Ref<Bone2D::Slot> slot, Color destColor, float duration, Ease e,
                              Callback<> callBack = {});
};

}  // namespace tavi
