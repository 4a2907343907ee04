/*
 * Keeps the map from slots to blobs, and grows and pops the nodes that show them. Erasing an entry
 * opens its slot at once, while the blob may still be shrinking. Slots are in the container's
 * local units, so world points are converted before distances are measured.
 */
#include "tools/foam/lather.h"

#include "engine/core/random.h"
#include "engine/motion/tweens.h"
#include "tools/trimmings.h"

namespace tavi {
namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kPopSeconds = 0.25f;
constexpr float kPulseSeconds = 1;
constexpr float kPulseShare = 0.2f;
/// Each blob lies this much in front of the one before.
constexpr float kDepthStep = 0.01f;

float Jitter(float most) { return Random::Range(-most, most); }

}  // namespace

float Lather::FoamShare() const {
  // With no blobs this gives 0 without touching checkData, which may be empty then.
  return blobs_.empty() ? 0 : static_cast<float>(blobs_.size()) / checkData->checkPoints.size();
}

std::vector<Vec2> Lather::SlotsInWorld(bool foamed) const {
  std::vector<Vec2> slots;
  if (!checkData || !foamAddContainer) return slots;
  for (const Vec2& slot : checkData->checkPoints) {
    if (IsFoamed(slot) == foamed) slots.push_back(foamAddContainer->ToWorld().Point(slot));
  }
  return slots;
}

bool Lather::AddBlobNear(Vec3 worldPoint) {
  if (!checkData || !foamAddContainer) return false;
  const Vec2 point = foamAddContainer->WorldToLocal(worldPoint);
  const float reach = checkData->gridSize.x / kPixelsPerUnit;
  for (const Vec2& slot : checkData->checkPoints) {
    if (glm::distance(point, slot) >= reach || IsFoamed(slot)) continue;
    blobs_[{slot.x, slot.y}] = GrowBlob(slot);
    Trimmings::PlayEffect(addFoamSoundPath, addFoamSound);
    // One blob per call: the callers loop until false, and so can test the share after each.
    return true;
  }
  return false;
}

Ref<Node> Lather::GrowBlob(Vec2 slot) const {
  const Ref<Node> blob = Instantiate(foamTemplate.name, foamAddContainer);
  const Vec2 stray{Jitter(randomOffset), Jitter(randomOffset)};
  const float size = blob->LocalScale().x + Jitter(randomScale);
  // Three children put the blob at a z of -0.03. Popped blobs count until their shrinking ends and
  // they are destroyed.
  blob->SetLocalPosition({slot + stray, -kDepthStep * foamAddContainer->ChildCount()});
  blob->SetLocalScale(0);
  const Tween growth = Scale(blob, size, kGrowSeconds);
  if (motion_ == Blobs::Still) return blob;
  // The pulse waits for the growth to end, since both drive the scale. A blob of size 1 then
  // swings between 1 and 1.2.
  growth.OnComplete(blob, [blob, size] {
    Scale(blob, size * (1 + kPulseShare), kPulseSeconds).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
  });
  return blob;
}

void Lather::PopBlobsNear(Vec3 worldPoint, float radius) {
  if (!foamAddContainer) return;
  const Vec2 point = foamAddContainer->WorldToLocal(worldPoint);
  std::erase_if(blobs_, [&](const auto& entry) {
    const auto& [slot, blob] = entry;
    // Measured to the slot, not to the blob, which may have strayed from it. An entry whose node
    // is gone is erased without a pop.
    const bool reached = glm::distance(point, Vec2(slot.first, slot.second)) < radius;
    if (reached && blob) Pop(blob);
    return reached;
  });
}

void Lather::PopAllBlobs() {
  ForgetBlobs();
  if (!foamAddContainer) return;
  for (const Ref<Node> blob : foamAddContainer->Children()) Pop(blob);
}

void Lather::Pop(Ref<Node> blob) const {
  Trimmings::PlayEffect(removeFoamSoundPath, removeFoamSound);
  // A pulse never ends by itself and would fight the shrinking over the scale; a growth cut off
  // here no longer starts one.
  KillTweens(blob);
  Scale(blob, 0.f, kPopSeconds).OnComplete(blob, [blob] { Destroy(blob); });
}

}  // namespace tavi
