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

// The control nodes of a mesh hold its bent vertices, so each mesh puts back its own after the rig
// has its pose. The cast goes sideways from Drawable, because SpriteMesh and UIMesh derive from
// both bases.
void Armature::SetToPose() {
  Rig::SetToPose();
  for (const Ref<Drawable> drawable : AllInChildren<Drawable>(Search::All)) {
    if (auto* mesh = dynamic_cast<MeshAttachment*>(drawable.Get())) mesh->SetToPose();
  }
}

void Armature::SetFlipX(bool flip) { Flip(flipX_, flip, {0, 180, 0}); }

void Armature::SetFlipY(bool flip) { Flip(flipY_, flip, {180, 0, 0}); }

void Armature::Flip(bool& flipped, bool flip, Vec3 halfTurn) {
  // The same value twice must not add a second half turn, which would undo the flip.
  if (std::exchange(flipped, flip) == flip) return;
  // Flipping back adds the half turn again instead of taking it off: a node at 30 degrees goes to
  // 210 and then to 390, which is the same direction as 30.
  node()->SetLocalAngles(node()->LocalAngles() + halfTurn);
  ResetSlotZOrder();
}

void Armature::ResetSlotZOrder() {
  for (const Ref<RigSlot> slot : slots) {
    if (slot) slot->z = 0;
  }
}

void Armature::SetSortingLayer(SortingLayer layer) {
  // The group is optional. The sons are told in either case, and each passes the value on to its
  // own.
  if (const Ref<SortGroup> group = Get<SortGroup>()) group->sortingLayer = layer;
  for (const Ref<Armature> son : sonArmatures) son->SetSortingLayer(layer);
}

void Armature::SetSortingOrder(int order) {
  if (const Ref<SortGroup> group = Get<SortGroup>()) group->sortingOrder = order;
  for (const Ref<Armature> son : sonArmatures) son->SetSortingOrder(order);
}

// The first material speaks for the list, as SetPreMultiplyAlpha gives the same factor to each.
// The list must not be empty; Build puts the first one in.
bool Armature::PreMultiplyAlpha() const { return textureFrames->materials.front()->GetFloat("_BlendSrc") == 1; }

void Armature::SetPreMultiplyAlpha(bool premultiplied) {
  const BlendFactor source = premultiplied ? BlendFactor::One : BlendFactor::SrcAlpha;
  for (const MaterialPtr& material : textureFrames->materials) {
    material->SetFloat("_BlendSrc", static_cast<float>(source));
  }
}

// Without skins the name is empty. The index cannot be negative, since it starts at 0 and
// SetSkinIndex refuses less.
std::string Armature::SkinName() const { return skinIndex_ < std::ssize(skins) ? skins[skinIndex_] : ""; }

void Armature::SetSkinIndex(int index) {
  if (index < 0 || index >= std::ssize(skins)) return;
  skinIndex_ = index;
  ShowSkin();
}

void Armature::SetSkinName(std::string_view name) {
  // An unknown name becomes the size of the list, say 3 for three skins, which SetSkinIndex
  // refuses, so the present skin stays.
  SetSkinIndex(static_cast<int>(std::ranges::find(skins, name) - skins.begin()));
}

void Armature::ShowSkin() {
  if (skins.size() < 2) return;
  for (const Ref<RigSlot> slot : slots) {
    if (!slot) continue;
    const Ref<Node> own = slot->node()->Find(SkinName());
    // A slot need not have a child for each skin. With "red" chosen, a slot that has only a
    // "default" child takes its displays from there.
    const Ref<Node> container = own ? own : slot->node()->Find(kDefaultSkin);
    for (const std::string& skin : skins) {
      const Ref<Node> child = slot->node()->Find(skin);
      // When the slot lacks the chosen skin, `own` is null and the children of the other skins are
      // all switched off. The default container is left as it is, since it may be the one in use.
      if (child && skin != kDefaultSkin) child->SetActive(child == own);
    }
    // A slot with neither child keeps the displays it has.
    if (container) slot->SetDisplays(container->Children());
  }
}

Ref<Drawable> Armature::GetAttachmentByName(std::string_view name) const {
  // The name compared is that of the node, not of the frame or sprite that it shows.
  for (const Ref<Drawable> drawable : AllInChildren<Drawable>(Search::All)) {
    if (drawable->node()->name == name) return drawable;
  }
  return {};
}

// Kind selects the way to set the picture at compile time. The callers are all below in this file,
// so the template's body can stay out of the header.
template <class Kind>
void Armature::Change(std::string_view name, const Swap& swap) {
  const Ref<Kind> display = GetAttachmentByName(name).As<Kind>();
  // A texture takes precedence over the frame name.
  const SpritePtr sprite = swap.texture ? Sprite::Create(swap.texture) : Sprite::Find(swap.frameName);
  if (!display) return;
  if constexpr (std::derived_from<Kind, Attachment>) {
    // An attachment looks the name up in its armature's atlas, not among the baked sprites.
    // SetFrame ignores null, so an unknown name keeps the present frame.
    display->SetFrame(swap.texture ? TextureFrame::Of(*sprite, swap.material)
                                   : textureFrames->GetTextureFrame(swap.frameName));
  } else if constexpr (std::same_as<Kind, Image>) {
    if (sprite) display->SetSprite(sprite);
  } else {
    if (sprite) display->sprite = sprite;
  }
  // The swap's material counts only together with a texture. It is then assigned even when it is
  // null.
  if (!swap.texture) return;
  display->material = swap.material;
  if (swap.material && !swap.useMaterialBlock) swap.material->SetTexture("_Image", swap.texture);
}

void Armature::ChangeSpriteFrame(std::string_view name, const Swap& swap) { Change<SpriteFrame>(name, swap); }
void Armature::ChangeSpriteMesh(std::string_view name, const Swap& swap) { Change<SpriteMesh>(name, swap); }
void Armature::ChangeSpriteRenderer(std::string_view name, const Swap& swap) { Change<SpriteRenderer>(name, swap); }
void Armature::ChangeUIFrame(std::string_view name, const Swap& swap) { Change<UIFrame>(name, swap); }
void Armature::ChangeUIMesh(std::string_view name, const Swap& swap) { Change<UIMesh>(name, swap); }
void Armature::ChangeImage(std::string_view name, const Swap& swap) { Change<Image>(name, swap); }

}  // namespace tavi::Bone2D
