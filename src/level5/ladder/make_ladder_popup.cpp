/*
 * Runs the ladder game: Intro flies the parts into the two tools, and each drop then puts one
 * back. OnToolRope and OnToolRod lower their own count and pass on to OnAssemble, which ends the
 * game when both counts are 0. The alpha of a part's image is its state: 0 is missing, 0.4 is
 * missing but shown as a shadow, and 1 is placed.
 */
#include "level5/ladder/make_ladder_popup.h"

#include <string>

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "frame/audio/audio_manager.h"

namespace tavi::Level5 {
namespace {

enum Effect { kDone = 0, kRodPlaced = 1, kRopePlaced = 2 };

constexpr float kFlight = 0.5f;
// The alpha must stay under 1, or MarkMissing would take a shadow for a placed part and never hide
// it again.
constexpr Color kShadow{0, 0, 0, 0.4f};

/// A part's picture is named after the tool that carries it.
bool PictureEndsIn(Ref<Node> part, const std::string& toolName) {
  const SpritePtr& picture = part->Get<Image>()->GetSprite();
  // The "#" keeps a longer word from matching: "side#rope" is a rope part, "tightrope" is not.
  // Case counts, as in "rope" and "Rod".
  return picture && picture->name.ends_with("#" + toolName);
}

bool IsPartOf(Ref<Node> part, Ref<CollisionTriggerTool> tool) { return PictureEndsIn(part, tool->node()->name); }

bool IsRope(Ref<Node> part) { return PictureEndsIn(part, "rope"); }

}  // namespace

TAVI_COMPONENT(MakeLadderPopup, MiniGame) {
  TAVI_FIELDS(parts, animTavi);
  TAVI_METHODS(StartAssemble, EndAssemble, OnToolRope, OnToolRod);
}

std::vector<int> MakeLadderPopup::EffectsUsed() const { return {kDone, kRodPlaced, kRopePlaced}; }

Routine MakeLadderPopup::Intro() {
  bottom->SetLocalScale(1);
  MoveLocalX(bottom, -16, 0.6f);
  // Outlasts the 0.6 s slide, because the parts aim at where the tools stand when each one sets
  // off.
  co_await Seconds(0.7f);

  const BlockLayer::Hold blocker;
  const Ref<Node> rope = InBottom("rope");
  const Ref<Node> rod = InBottom("Rod");
  for (const Ref<Node> part : parts) {
    const bool isRope = IsRope(part);
    Move(part, (isRope ? rope : rod)->Position(), kFlight);
    if (isRope) Scale(part, 0.2f, kFlight);
    PlaySound(isRope ? "Sounds/LV5/rope_drop2" : "Sounds/LV5/rope_drop1");
    After(kFlight, [part, isRope, rope, rod] {
      if (isRope) part->SetLocalScale(0.8f);
      (isRope ? rope->Find("img") : rod)->Get<Image>()->color = Color::White();
      // At alpha 0 the part slips back to its parent's origin unseen, and waits there as a missing
      // piece.
      part->Get<Image>()->color = Color(1, 1, 1, 0);
      part->SetLocalPosition(Vec3(0));
    });
    // Shorter than a flight, so the parts overlap in the air. With five parts, the loop and the
    // wait after it take 5 × 0.3 + 0.25 = 1.75 s.
    co_await Seconds(0.3f);
  }
  // The drags wait for the last part to be back at its spot, or it would be placed while still on its way.
  co_await Seconds(kFlight - 0.3f + 0.05f);
  for (const Ref<Node> tool : {rod, rope}) tool->Get<CanvasDrag>()->SetEnabled(true);
  PointAtNext(bottom);
  Say({"level5/ladder"});
}

// Parts at full alpha are passed over, so hiding the shadows after a drop leaves the part just
// placed in view.
void MakeLadderPopup::MarkMissing(Ref<CollisionTriggerTool> tool, bool shown) {
  for (const Ref<Node> part : parts) {
    const Ref<Image> image = part->Get<Image>();
    if (!part || image->color.a >= 1 || !IsPartOf(part, tool)) continue;
    image->color = shown ? kShadow : Color::Clear();
    part->Find("UIArrow")->SetLocalScale(shown ? 1 : 0);
  }
}

void MakeLadderPopup::StartAssemble(Ref<CollisionTriggerTool> tool) { MarkMissing(tool, true); }

void MakeLadderPopup::EndAssemble(Ref<CollisionTriggerTool> tool) { MarkMissing(tool, false); }

void MakeLadderPopup::OnToolRope(Ref<CollisionTriggerTool> rope) {
  rope->SetDragEnable(false);
  // Lowered before OnAssemble, which reads the counts for its sound, for the tool's fate and for
  // the end of the game.
  --ropeCount_;
  PlayAt(par.at(kRopePlaced), rope->currentCollider->node()->Parent());
  OnAssemble(rope);
  if (ropeCount_ > 0) rope->SetDragEnable(true);
}

void MakeLadderPopup::OnToolRod(Ref<CollisionTriggerTool> rod) {
  rod->SetDragEnable(false);
  --rodCount_;
  PlayAt(par.at(kRodPlaced), rod->currentCollider->node()->Parent());
  OnAssemble(rod);
  if (rodCount_ > 0) rod->SetDragEnable(true);
}

void MakeLadderPopup::OnAssemble(Ref<CollisionTriggerTool> tool) {
  for (const Ref<Collider> target : tool->colliders) {
    if (target) target->node()->Find("UIArrow")->SetLocalScale(0);
  }
  // The first part leaves a total of 4 and plays "magic2_1"; the fifth leaves 0 and plays
  // "magic6_1".
  PlaySound("Magic/magic" + std::to_string(6 - ropeCount_ - rodCount_) + "_1");
  // Full alpha marks the part as placed. It has to happen before the collider is removed below.
  tool->currentCollider->Get<Image>()->color = Color::White();
  React(animTavi);
  const std::string& name = tool->node()->name;
  // A tool with nothing left to place turns invisible on the spot instead of going home. The
  // rope's picture is on its first child, the rod's on the tool itself.
  if (ropeCount_ == 0 && name == "rope") {
    tool->node()->Child(0)->Get<Image>()->color = Color(1, 1, 1, 0);
    tool->dragingParticle->Stop();
  } else if (rodCount_ == 0 && name == "Rod") {
    tool->Get<Image>()->color = Color(1, 1, 1, 0);
    tool->dragingParticle->Stop();
  } else {
    tool->drager()->BackPosition();
  }
  tool->TempRemoveCurrentCollider();
  if (ropeCount_ + rodCount_ > 0) {
    After(0.6f, [this] { PointAtNext(bottom); });  // Once the tool is home again: the next part's way.
    return;
  }

  par.at(kDone)->Play();
  PlaySound("Magic/magic1_1");
  After(0.6f, [this] { DelayFinish(); });
}

}  // namespace tavi::Level5
