// An armature's mirroring, sorting, skins and attachments.

#include <algorithm>

#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "frame/Bone2D/armature.h"
#include "frame/Bone2D/attachments.h"

namespace tavi::Bone2D {
namespace {

constexpr std::string_view kDefaultSkin = "default";

}  // namespace

void Armature::SetToPose() {
  Rig::SetToPose();
  for (const Ref<Drawable> drawable : AllInChildren<Drawable>(Search::All)) {
    if (auto* mesh = dynamic_cast<MeshAttachment*>(drawable.Get())) mesh->SetToPose();
  }
}

void Armature::SetFlipX(bool flip) { Flip(flipX_, flip, {0, 180, 0}); }

void Armature::SetFlipY(bool flip) { Flip(flipY_, flip, {180, 0, 0}); }

void Armature::Flip(bool& flipped, bool flip, Vec3 halfTurn) {
  if (std::exchange(flipped, flip) == flip) return;
  node()->SetLocalAngles(node()->LocalAngles() + halfTurn);
  for (const Ref<RigSlot> slot : slots) {
    if (slot) slot->z = 0;
  }
}

void Armature::SetSortingLayer(SortingLayer layer) {
  if (const Ref<SortGroup> group = Get<SortGroup>()) group->sortingLayer = layer;
  for (const Ref<Armature> son : sonArmatures) son->SetSortingLayer(layer);
}

void Armature::SetSortingOrder(int order) {
  if (const Ref<SortGroup> group = Get<SortGroup>()) group->sortingOrder = order;
  for (const Ref<Armature> son : sonArmatures) son->SetSortingOrder(order);
}

bool Armature::PreMultiplyAlpha() const { return textureFrames->materials.front()->GetFloat("_BlendSrc") == 1; }

void Armature::SetPreMultiplyAlpha(bool premultiplied) {
  const BlendFactor source = premultiplied ? BlendFactor::One : BlendFactor::SrcAlpha;
  for (const MaterialPtr& material : textureFrames->materials)
    material->SetFloat("_BlendSrc", static_cast<float>(source));
}

std::string Armature::SkinName() const { return skinIndex_ < std::ssize(skins) ? skins[skinIndex_] : ""; }

void Armature::SetSkinIndex(int index) {
  if (index < 0 || index >= std::ssize(skins)) return;
  skinIndex_ = index;
  ShowSkin();
}

void Armature::SetSkinName(std::string_view name) {
  SetSkinIndex(static_cast<int>(std::ranges::find(skins, name) - skins.begin()));
}

void Armature::ShowSkin() {
  if (skins.size() < 2) return;
  for (const Ref<RigSlot> slot : slots) {
    if (!slot) continue;
    const Ref<Node> own = slot->node()->Find(SkinName());
    const Ref<Node> container = own ? own : slot->node()->Find(kDefaultSkin);
    for (const std::string& skin : skins) {
      const Ref<Node> child = slot->node()->Find(skin);
      if (child && skin != kDefaultSkin) child->SetActive(child == own);
    }
    if (container) slot->SetDisplays(container->Children());
  }
}

Ref<Drawable> Armature::GetAttachmentByName(std::string_view name) const {
  for (const Ref<Drawable> drawable : AllInChildren<Drawable>(Search::All)) {
    if (drawable->node()->name == name) return drawable;
  }
  return {};
}

void Armature::ChangeAttachment(std::string_view name, std::string_view frameName) {
  if (auto* attachment = dynamic_cast<Attachment*>(GetAttachmentByName(name).Get())) {
    attachment->SetFrame(textureFrames->GetTextureFrame(frameName));
  }
}

void Armature::ChangeAttachment(std::string_view name, TexturePtr texture, MaterialPtr material,
                                bool useMaterialBlock) {
  const Ref<Drawable> drawable = GetAttachmentByName(name);
  if (!drawable || !texture) return;
  const SpritePtr whole = Sprite::Create(texture);
  if (auto* attachment = dynamic_cast<Attachment*>(drawable.Get())) {
    attachment->SetFrame(TextureFrame::Of(*whole, material));
  } else if (const Ref<SpriteRenderer> renderer = drawable.As<SpriteRenderer>()) {
    renderer->sprite = whole;
  } else if (const Ref<Image> image = drawable.As<Image>()) {
    image->SetSprite(whole);
  }
  drawable->material = material;
  if (material && !useMaterialBlock) material->SetTexture("_Image", texture);
}

}  // namespace tavi::Bone2D
