/*
 * Builds a group of second-bar icons from a configuration and a cache of sprites. CreateIcons
 * instantiates the template and stores the configuration; LoadIcons then fills the slots, removes
 * those without a sprite and has the group resized to what is left.
 */
#include "levelframe/ui/dy_icons.h"

#include "engine/scene/describe.h"
#include "engine/scene/loader.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"

namespace tavi {
namespace {

constexpr Vec3 kOutOfSight{-2000, 0, 0};

/// Empty when the slot has no such picture.
Ref<Image> ShowOn(const Node& slot, std::string_view child, const SpritePtr& sprite) {
  const Ref<Node> holder = slot.Find(child);
  const Ref<Image> image = holder ? holder->Get<Image>() : nullptr;
  if (!image) return {};
  image->SetSprite(sprite);
  image->SetNativeSize();
  return image;
}

}  // namespace

TAVI_COMPONENT(DyIcons, Component) { TAVI_FIELDS(config); }
TAVI_COMPONENT(CreatSecondIcons, Component) {}

Ref<DyIcons> DyIcons::CreateIcons(const DyIconsConfig& config, const SpriteMap& cachedSprites, Ref<Node> parent) {
  const Ref<Node> group = Instantiate(config.dir == Direction::Vertical ? "DyIconsV" : "DyIconsH",
                                      parent ? parent : Node::FindByTag("Canvas"));
  group->name = config.iconListName;
  group->SetLocalPosition(kOutOfSight);
  const Ref<DyIcons> icons = group->Get<DyIcons>();
  // Must be set before LoadIcons, which takes the sprite names from it.
  icons->config = config;
  icons->LoadIcons(cachedSprites);
  return icons;
}

void DyIcons::LoadIcons(const SpriteMap& cachedSprites) {
  int number = 0;
  for (const Ref<Node> slot : node()->Children()) {
    // The number counts slots, not sprites found: if only sprite 2 of three is missing, the icons
    // left are 1 and 3.
    const std::string name = config.spriteNamePrefix + std::to_string(++number);
    const auto found = cachedSprites.find(config.atlasName + "/" + name);
    if (found == cachedSprites.end()) {
      // The slot has to be gone at once, because FitToIcons counts the children right after this
      // loop.
      DestroyNow(slot);
    } else {
      slot->name = name;
      Dress(*slot, found->second);
    }
  }
  FitToIcons();
}

void DyIcons::Dress(const Node& slot, const SpritePtr& sprite) const {
  ShowOn(slot, config.displayIconName, sprite);
  if (!config.useGrayCheckMark) return;
  if (const Ref<Image> mark = ShowOn(slot, "Toggle", sprite)) {
    // The mark is the same picture at half brightness, so it must be drawn over the icon to turn
    // it grey.
    mark->node()->SetAsLastSibling();
    mark->color = {0.5f, 0.5f, 0.5f, 1};
  }
}

void DyIcons::FitToIcons() {
  const int count = node()->ChildCount();
  if (count == 0) return;
  const LayoutGroup& layout = *Get<LayoutGroup>();
  // Takes the first icon's size for all, and one spacing per icon. Four icons 150 high with
  // spacing 10 and paddings of 5 give 4 * 160 + 10 = 650.
  const Vec2 icons = (node()->Child(0)->Size() + layout.spacing) * static_cast<float>(count);
  Vec2 size = node()->Size();
  if (config.dir == Direction::Vertical) {
    size.y = icons.y + layout.padding.top + layout.padding.bottom;
  } else {
    size.x = icons.x + layout.padding.left + layout.padding.right;
  }
  node()->SetSize(size);
}

}  // namespace tavi
