/*
 * Runs a decorating screen around one item. Created finds the parts and wires the icons to their
 * changes, OnStart applies the defaults, and OnShow brings the pens in. The group in the second
 * bar decides what a touch does: Tick draws only while the pens are shown, and choosing the pens
 * switches the stickers' colliders off. Drawing and dropping both ask IsOnItem, which tests the UI
 * layer, while stickers have a layer of their own. An open question about clearing holds back both
 * the drawing and the spoken reminder.
 */
#include "levelframe/screens/decorate_popup.h"

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/motion/tweens.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/Bone2D/slot.h"
#include "frame/audio/audio_manager.h"
#include "frame/popups/dialogs.h"
#include "frame/resources/sprite_loader.h"
#include "frame/widgets/hand.h"
#include "frame/widgets/switches.h"
#include "frame/widgets/ui_touch_scale.h"
#include "levelframe/page/game_page_manager.h"
#include "levelframe/view/base_game_view_controller.h"
#include "levelframe/view/voice.h"
#include "tools/drag/tool_icon_button.h"
#include "tools/layers.h"
#include "tools/paint/render_texture_painter.h"
#include "tools/sprite/sprite_drag.h"

namespace tavi {
namespace {

constexpr Vec2 kOutOfSight(2000, 2000);
constexpr float kStickerScale = 0.8f;
constexpr Color kCannotStay{0.6f, 0.6f, 0.6f, 1};
constexpr int kHandLoops = 4;

/// Shows the mark "Chosen" on the icon of that index only.
void MarkChosen(Ref<Node> group, int index) {
  if (!group) return;
  for (int i = 0; i < group->ChildCount(); ++i) {
    // An index that no icon has, such as -1 for no pattern, takes all the marks away.
    if (const Ref<Node> mark = group->Child(i)->Find("Chosen")) mark->SetActive(i == index);
  }
}

// A sticker's facing is the sign of its x scale, so a plain resize would turn it back. At x -0.8,
// a new scale of 0.9 becomes -0.9 across and 0.9 up.
void SetScaleKeepingMirror(Ref<Node> node, Vec2 scale) {
  const float mirror = node->LocalScale().x < 0 ? -1.f : 1.f;
  node->SetLocalScale({mirror * scale.x, scale.y, 1});
}

}  // namespace

TAVI_COMPONENT(BaseDecorateItem, Component) { TAVI_FIELDS(colorSlot, patternSlot); }

TAVI_COMPONENT(ColorBottle, Component) { TAVI_FIELDS(curColor); }

TAVI_COMPONENT(BaseDecoratePopupController, BasePopUp) {
  TAVI_FIELDS(messageKey, defaultBgColorIndex, defaultPenColorIndex, defaultPatternIndex, baseColorPath, colorMat,
              patternPath, stickerPath, instruction, deleteQuestion, deletePicture, deleteVoice, drawSound,
              stickerSound, liftSound, stickSound, unstickSound);
  TAVI_METHODS(ShowSecondBar, AddSticker, ClearAll);
}

// An item may lack some of these parts. The reference is then empty, and the popup tests for that
// before it uses one.
void BaseDecorateItem::Created() {
  stickerContainer = node()->Find("StickerContainer");
  mainPaint = node()->InChildren<RenderTexturePainter>(Search::All);
  if (const Ref<Node> display = node()->Find("BaseDisplay")) baseDisplay = display->Get<SpriteRenderer>();
  if (const Ref<Node> shown = node()->Find("Pattern")) pattern = shown->Get<SpriteRenderer>();
}

// Fills an array of the popup's own, so that changing one popup's pens leaves the shared table as
// it is.
std::array<Color, decorate::kColorCount> BaseDecoratePopupController::DefaultPenColors() {
  std::array<Color, decorate::kColorCount> colors;
  for (int i = 0; i < decorate::kColorCount; ++i) colors[i] = decorate::PenColor(i);
  return colors;
}

std::array<BaseDecoratePopupController::HSV, decorate::kColorCount> BaseDecoratePopupController::DefaultPresets() {
  std::array<HSV, decorate::kColorCount> presets;
  for (int i = 0; i < decorate::kColorCount; ++i) presets[i] = decorate::BackgroundPreset(i);
  return presets;
}

void BaseDecoratePopupController::Created() {
  BasePopUp::Created();
  baseDecorateItem = node()->InChildren<BaseDecorateItem>(Search::All);
  secondContent = container->Find("Content/BottomUI/ScrollBar/Viewport/Content");
  pencilIcons = container->Find("Content/SecondIcons/PencilIcons");
  colorIcons = container->Find("Content/SecondIcons/ColorIcons");
  patternIcons = container->Find("Content/SecondIcons/PatternIcons");
  stickerIcons = container->Find("Content/SecondIcons/StickerIcons");
  handTip = container->Find("Content/HandUITip");
  secondIcons = {pencilIcons, colorIcons, patternIcons, stickerIcons};

  const Ref<UITouchScale> close = container->Find("Content/CloseBtn")->Get<UITouchScale>();
  // Whatever was hooked up before is dropped, so that a tap runs Close from here and nothing else.
  close->onTouchClick.Clear();
  close->onTouchClick.Add(this, [this] { Close(); });

  const Ref<Node> firstBar = container->Find("Content/BottomUI/FirstBar");
  const int buttons = firstBar->ChildCount();
  for (int i = 0; i < buttons; ++i) {
    const Ref<ToolIconButton> button = firstBar->Child(i)->Get<ToolIconButton>();
    if (!button) continue;
    button->onClickEvent.Clear();
    // The last button is tested first, so it clears even when its place is below 4. With five
    // buttons, 0 to 3 open the groups and 4 clears; with six, 5 clears and 4 is left without an
    // action.
    if (i == buttons - 1) {
      button->onClickEvent.Add(this, &BaseDecoratePopupController::ClearAll);
    } else if (i < static_cast<int>(secondIcons.size())) {
      button->onClickEvent.Add(this, [this, i] { ShowSecondBar(secondIcons[i]); });
    }
  }
  Wire(pencilIcons, &BaseDecoratePopupController::ChangePenColor);
  Wire(colorIcons, &BaseDecoratePopupController::ChangeBgColor);
  Wire(patternIcons, &BaseDecoratePopupController::ChangePattern);
  Wire(stickerIcons, &BaseDecoratePopupController::AddSticker);
  for (const Ref<Node> group : secondIcons) {
    if (group) group->SetActive(false);
  }
}

// The type of `change` picks the overloads that take an icon, not those with an index and a sound.
// Each listener keeps its own icon, whose place among its siblings later becomes the index; that
// place holds when the whole group moves to another parent.
void BaseDecoratePopupController::Wire(Ref<Node> group, void (BaseDecoratePopupController::*change)(Ref<Node>)) {
  if (!group) return;
  for (const Ref<Node> icon : group->Children()) {
    const Ref<ToolIconButton> button = icon->Get<ToolIconButton>();
    if (!button) continue;
    button->onClickEvent.Clear();
    button->onClickEvent.Add(this, [this, change, icon] { (this->*change)(icon); });
  }
}

void BaseDecoratePopupController::Begin() {
  if (const Ref<GamePageManager> page = GamePageManager::gamePageInstance) {
    // Set ahead of the base's Begin, so that it is already there when that runs.
    checkViewLoaded = page->baseGameViewController;
  }
  BasePopUp::Begin();
}

void BaseDecoratePopupController::OnStart() {
  BasePopUp::OnStart();
  // These are the overloads with an index. They leave `coloured_` and `patterned_` alone, so the
  // defaults do not count toward IsOver, and false keeps the praise voice quiet.
  ChangeBgColor(defaultBgColorIndex, false);
  ChangePenColor(defaultPenColorIndex, false);
  ChangePattern(defaultPatternIndex, false);
}

void BaseDecoratePopupController::OnShow() {
  BasePopUp::OnShow();
  ShowSecondBar(pencilIcons);
  if (instruction.empty()) return;
  Voice::Say(instruction);
  // A child who sits and looks hears what to do again, but not over the question whether to clear it all.
  Start(Voice::RemindWhileStill(instruction, [this] { return !IsAsking(); }));
}

void BaseDecoratePopupController::OnClose() {
  BasePopUp::OnClose();
  if (messageKey.empty()) return;
  const Ref<GamePageManager> page = GamePageManager::gamePageInstance;
  if (page && page->baseGameViewController) {
    // The popup sends itself along, so that the view can read what was made. A `messageKey` of
    // "Cake" calls "OnCakeDone".
    page->baseGameViewController->node()->Send("On" + messageKey + "Done", Ref<BaseDecoratePopupController>(this),
                                               Receiver::Required);
  }
}

Ref<Node> BaseDecoratePopupController::ShownGroup() const {
  return secondContent && secondContent->ChildCount() > 0 ? secondContent->Child(0) : nullptr;
}

std::vector<Ref<Collider>> BaseDecoratePopupController::ItemAreas() const {
  std::vector<Ref<Collider>> areas;
  if (!baseDecorateItem) return areas;
  for (const Ref<Collider> collider : baseDecorateItem->node()->AllInChildren<Collider>()) {
    // The same layer that IsOnItem tests, so these are the areas where drawing and dropping work.
    if (collider->node()->layer == kUiLayer && collider->IsLive()) areas.push_back(collider);
  }
  return areas;
}

// Nothing here resets `question_`: the question counts as open for as long as the reference holds.
bool BaseDecoratePopupController::IsAsking() const { return static_cast<bool>(question_); }

void BaseDecoratePopupController::ShowSecondBar(Ref<Node> bar) {
  // ShownGroup is the first child of `secondContent`, so the old group has to leave before the new
  // one enters, or Tick would go on reading the old one. A tap on the group that is already shown
  // parks it and brings it straight back.
  if (const Ref<Node> shown = ShownGroup()) {
    shown->SetParent(node());
    shown->SetAnchoredPosition(kOutOfSight);
    shown->SetActive(false);
  }
  bar->SetActive(true);
  bar->SetParent(secondContent);
  bar->SetLocalScale(1);
  const float width = bar->Size().x;
  // The bar starts 30% of its width to the right, 300 for a width of 1000, and slides to 0. The
  // content takes the bar's width and returns to 0, so the scrolling fits the new group and does
  // not keep the old one's offset.
  bar->SetAnchoredPosition({0.3f * width, 0});
  secondContent->SetSize({width, secondContent->Size().y});
  secondContent->SetAnchoredPosition({0, 0});
  // A slide left over from a quick second tap would pull against the new one.
  KillTweens(bar);
  MoveAnchoredX(bar, 0, 1).SetEase(Ease::OutBack).SetDelay(0.1f);
  PlaySound("UI/tray_in");

  if (bar == pencilIcons) {
    // With the colliders off, a stroke can pass over a sticker without picking it up.
    SetStickersDraggable(false);
    ShowHandTip();
  } else {
    SetStickersDraggable(true);
    // Choosing another group ends the hint for good: ShowHandTip finds no hand afterwards.
    if (handTip) Destroy(handTip);
  }
}

/// The hand draws a short line on the item, four times, and goes for good.
void BaseDecoratePopupController::ShowHandTip() {
  // A second tap on the pens must not restart a moving hand: `from` would be read halfway along,
  // and the line would shift.
  if (!handTip || handTween_.IsPlaying()) return;
  handTip->SetActive(true);
  const Vec2 from = handTip->AnchoredPosition();
  const Vec2 to = from + Vec2(50, 50);
  // For whoever reads the hands: the way it shows, in the world.
  const Ref<HandPath> way = handTip->GetOrAdd<HandPath>();
  // The path needs world positions, but the line is given in anchored ones, so the hand is put at
  // its end for a moment and measured there. It has to be back at `from` before the tween starts,
  // or it would have no way to go.
  const Vec3 start = handTip->Position();
  handTip->SetAnchoredPosition(to);
  const Vec3 end = handTip->Position();
  handTip->SetAnchoredPosition(from);
  way->points = {start, (start + end) / 2.f, end};
  handTween_ = MoveAnchored(handTip, to, 0.85f).SetLoops(kHandLoops, Loop::Restart).OnComplete(this, [this] {
    if (handTip) Destroy(handTip);
  });
}

void BaseDecoratePopupController::SetStickersDraggable(bool draggable) {
  if (!baseDecorateItem || !baseDecorateItem->stickerContainer) return;
  for (const Ref<Collider> collider : baseDecorateItem->stickerContainer->AllInChildren<Collider>(Search::All)) {
    collider->SetEnabled(draggable);
  }
}

bool BaseDecoratePopupController::IsOnItem(Vec3 worldPoint) const {
  // Any collider on this layer counts, which is one more reason to keep stickers off it: a
  // sticker's own collider would make every place it is dragged to look like the item.
  return !Physics::OverlapPoint(Vec2(worldPoint), {LayerMask::Only(kUiLayer)}).empty();
}

// Drawing

void BaseDecoratePopupController::Tick() {
  // With no group shown and no pens, both sides of the comparison are empty and equal, so the last
  // test is needed to stop the drawing then.
  if (!baseDecorateItem || !baseDecorateItem->mainPaint || ShownGroup() != pencilIcons || !pencilIcons) return;
  Draw();
}

void BaseDecoratePopupController::Draw() {
  const Ref<RenderTexturePainter> paint = baseDecorateItem->mainPaint;
  const PointerState& pointer = Input::Pointer();
  // A press that answers the question, or that is still held when it has gone, draws nothing.
  if (IsAsking()) mayDraw_ = false;
  if (pointer.pressed && !IsAsking()) mayDraw_ = true;
  if (pointer.held && mayDraw_) {
    if (IsOnItem(Camera::Main()->ScreenToWorld(pointer.position))) {
      if (!stroking_ && !drawSound.empty()) PlaySound(drawSound);
      paint->Drawing(pointer.position, Camera::Main(), false);
      // Read before `stroking_` is set. The first held step on the item leaves `drawn_` false and
      // the second in a row makes it true, so a touch of a single step does not count as drawn.
      drawn_ = drawn_ || stroking_;
      stroking_ = true;
    } else {
      // Leaving the item ends the stroke but keeps `mayDraw_`, so coming back with the finger
      // still down starts a new stroke, with its sound.
      paint->EndDraw();
      stroking_ = false;
    }
  }
  // The second condition ends a stroke that a question has cut short while the finger is still
  // down.
  if (pointer.released || !mayDraw_) {
    paint->EndDraw();
    stroking_ = false;
    mayDraw_ = mayDraw_ && !pointer.released;
  }
}

// Pens, colours and patterns

void BaseDecoratePopupController::ChangePenColor(Ref<Node> icon) {
  ChangePenColor(DisplaySceneObjects::GetIndexInParent(icon), true);
}

void BaseDecoratePopupController::ChangeBgColor(Ref<Node> icon) {
  coloured_ = true;
  ChangeBgColor(DisplaySceneObjects::GetIndexInParent(icon), true);
}

void BaseDecoratePopupController::ChangePattern(Ref<Node> icon) {
  patterned_ = true;
  ChangePattern(DisplaySceneObjects::GetIndexInParent(icon), true);
}

void BaseDecoratePopupController::ChangePenColor(int index, bool sound) {
  // An index outside the 15 pens is ignored here, where decorate::PenColor would clamp it, so the
  // present pen and its mark stay.
  if (index < 0 || index >= decorate::kColorCount) return;
  if (const Ref<RenderTexturePainter> paint = baseDecorateItem ? baseDecorateItem->mainPaint : nullptr) {
    paint->paintType = RenderTexturePainter::PaintType::DrawLine;
    paint->penColor = penColors[index];
  }
  MarkChosen(pencilIcons, index);
  if (sound) Praise();
}

void BaseDecoratePopupController::ChangeBgColor(int index, bool sound) {
  if (index < 0 || index >= decorate::kColorCount || !baseDecorateItem) return;
  // There are three ways to colour the item, and the first one that is set wins: a picture by
  // index, a slot's image, or three numbers in the material. With the path "bg/", index 3 loads
  // "bg/3.png".
  if (!baseColorPath.empty()) {
    // A picture that is missing leaves the background without one.
    const Ref<SpriteRenderer> display = baseDecorateItem->baseDisplay;
    const Callback<SpritePtr> show(this, [display](SpritePtr sprite) {
      // The picture arrives later, so the display is tested at that moment and not when the load
      // starts.
      if (display) display->sprite = std::move(sprite);
    });
    Start(SpriteLoader::LoadTexture(SpriteLoader::ResourceType::RawAssets,
                                    baseColorPath + std::to_string(index) + ".png", show));
  } else if (baseDecorateItem->colorSlot) {
    baseDecorateItem->colorSlot->SetDisplayIndex(index);
  } else if (colorMat) {
    colorMat->SetFloat("_Hue", _hsvs[index].h);
    colorMat->SetFloat("_Saturation", _hsvs[index].s);
    colorMat->SetFloat("_Value", _hsvs[index].v);
  }
  MarkChosen(colorIcons, index);
  if (sound) Praise();
}

void BaseDecoratePopupController::ChangePattern(int index, bool sound) {
  if (!baseDecorateItem) return;
  MarkChosen(patternIcons, index);
  if (!patternPath.empty()) {
    const Ref<SpriteRenderer> shown = baseDecorateItem->pattern;
    // -1 stands for no pattern. Taking the pattern off returns early, here and in the slot's
    // branch, and so earns no praise.
    if (index == -1) {
      if (shown) shown->sprite = nullptr;
      return;
    }
    // Pattern pictures are numbered from 1, so icon 0 loads "1.png". Background and sticker
    // pictures use the index as it is.
    if (shown) Start(LoadSpriteAndReplace(patternPath + std::to_string(index + 1) + ".png", shown));
  } else if (const Ref<Bone2D::Slot> slot = baseDecorateItem->patternSlot) {
    slot->SetDisplayIndex(index);
    if (index == -1) return;
  }
  if (sound) Praise();
}

void BaseDecoratePopupController::Praise() {
  if (const Ref<GamePageManager> page = GamePageManager::gamePageInstance) page->PlayRandomSound();
}

// Stickers

void BaseDecoratePopupController::AddSticker(Ref<Node> icon) {
  // This local hides the popup's own `container`, the one that Created searches.
  const Ref<Node> container = baseDecorateItem ? baseDecorateItem->stickerContainer : nullptr;
  if (!container) return;
  // At a count of 19 the twentieth sticker still goes in; the next tap only sounds the error. A
  // sticker that is shrinking after a drop counts until it is destroyed.
  if (container->ChildCount() >= kMaxStickers) {
    AudioManager::Instance()->PlaySoundEffect("UI/Error", 1, 0.2f);
    return;
  }
  // Every sticker counts twice toward praise.
  Praise();
  Praise();
  if (!stickerSound.empty()) PlaySound(stickerSound);

  const Ref<Node> iconPicture = icon->Find("Icon");
  const Ref<Image> image = iconPicture ? iconPicture->Get<Image>() : nullptr;
  const SpritePtr sprite = image ? image->GetSprite() : nullptr;
  const Ref<Node> sticker = Node::Create(sprite ? sprite->name : icon->name, container);
  sticker->SetLocalPosition({0, 1, -0.2f});
  sticker->SetLocalScale(0);
  Scale(sticker, kStickerScale, 0.3f).SetEase(Ease::OutBack);
  const Ref<SpriteRenderer> renderer = sticker->Add<SpriteRenderer>();
  renderer->sortingLayer = SortingLayer::Foreground;
  renderer->sortingOrder = 0;
  // On a layer of its own, so that what lies under the popup cannot take its press.
  sticker->layer = kPopupTargetLayer;
  const Ref<BoxCollider> collider = sticker->Add<BoxCollider>();
  collider->isTrigger = true;
  // The new sticker has to follow the rule of SetStickersDraggable, which ran before it existed.
  collider->SetEnabled(ShownGroup() != pencilIcons);
  // The collider takes the picture's size in world units. One step serves both cases: at once for
  // the icon's own picture, or when the load ends for one from `stickerPath`, by which time the
  // sticker may have gone.
  const auto fit = [collider](const SpritePtr& shown) {
    if (collider && shown) collider->size = shown->Size() / kPixelsPerUnit;
  };
  if (stickerPath.empty()) {
    renderer->sprite = sprite;
    fit(sprite);
  } else {
    Start(LoadSpriteAndReplace(stickerPath + std::to_string(DisplaySceneObjects::GetIndexInParent(icon)) + ".png",
                               renderer, {this, [renderer, fit](const TexturePtr&) {
                                            if (renderer) fit(renderer->sprite);
                                          }}));
  }
  const Ref<SpriteDrag> drag = sticker->Add<SpriteDrag>();
  drag->dragCheckCanvas = false;
  drag->dragOffsetZ = -1;
  drag->isDragOriginPoint = true;
  drag->dragOffset = {-0.25f, 0.25f};
  drag->dragRayCastMask = LayerMask::Only(kPopupTargetLayer);
  drag->OnBeginDragAction.Add(this, [this](Ref<SpriteDrag>) {
    lastDragX_ = 0;
    if (!liftSound.empty()) PlaySound(liftSound);
  });
  drag->OnDragAction.Add(this, &BaseDecoratePopupController::OnStickerDrag);
  drag->OnEndDragAction.Add(this, &BaseDecoratePopupController::OnStickerDrop);
  // This stays set when the sticker is dropped off the item or cleared: IsOver asks what has been
  // done, not what is left.
  stuck_ = true;
}

void BaseDecoratePopupController::OnStickerDrag(Ref<SpriteDrag> drag) {
  const Ref<Node> sticker = drag->node();
  const float x = Input::Pointer().position.x;
  // Without this test a finger that stops would turn a left-facing sticker to the right, since an
  // equal x is not smaller than the last one.
  if (std::abs(x - lastDragX_) > 0.01f) {
    const float facing = x < lastDragX_ ? -1.f : 1.f;
    const Vec3 scale = sticker->LocalScale();
    sticker->SetLocalScale({facing * std::abs(scale.x), scale.y, scale.z});
    lastDragX_ = x;
  }
  const Ref<SpriteRenderer> renderer = sticker->Get<SpriteRenderer>();
  // Only the sticker's own position is tested, so its edges may hang over the item's border.
  if (IsOnItem(sticker->Position())) {
    SetScaleKeepingMirror(sticker, Vec2(kStickerScale));
    if (renderer) renderer->color = Color::White();
  } else {
    // It shivers where it cannot stay.
    if (renderer) renderer->color = kCannotStay;
    // The step count is taken as radians, so one swing lasts a little over six steps, and the
    // scale stays between 0.7 and 0.9.
    const float shiver = 0.1f * std::sin(static_cast<float>(Time::StepIndex()));
    SetScaleKeepingMirror(sticker, Vec2(kStickerScale + shiver));
  }
}

void BaseDecoratePopupController::OnStickerDrop(Ref<SpriteDrag> drag) {
  const Ref<Node> sticker = drag->node();
  // The last drag step may have left the sticker grey and in the middle of a shiver.
  SetScaleKeepingMirror(sticker, Vec2(kStickerScale));
  if (const Ref<SpriteRenderer> renderer = sticker->Get<SpriteRenderer>()) renderer->color = Color::White();
  if (IsOnItem(sticker->Position())) {
    if (!stickSound.empty()) PlaySound(stickSound);
    return;
  }
  if (!unstickSound.empty()) PlaySound(unstickSound);
  // Without its drag, the sticker cannot be picked up again during the 0.8 s in which it shrinks.
  DestroyComponent(drag);
  Scale(sticker, 0, 0.8f).SetEase(Ease::InBack).OnComplete(sticker, [sticker] { Destroy(sticker); });
}

// Clearing

void BaseDecoratePopupController::ClearAll() {
  if (IsAsking()) return;
  const Ref<ConfirmPopUpController> question = ConfirmPopUpController::CreateAlert();
  if (!question) return;
  // Kept before Show, so that a second tap on the button finds the question open and Draw stops.
  // An answer of no changes nothing on the item.
  question_ = question;
  if (question->txtInfo) question->txtInfo->fontSize += 5;
  question->Show(deleteQuestion,
                 {this,
                  [this](bool yes) {
                    if (yes) Reset();
                  }},
                 deletePicture, deleteVoice);
}

// Returns to the look that OnStart set, again without praise, and then empties the canvas and the
// sticker container. The flags behind IsOver are left alone.
void BaseDecoratePopupController::Reset() {
  ChangeBgColor(defaultBgColorIndex, false);
  ChangePenColor(defaultPenColorIndex, false);
  ChangePattern(defaultPatternIndex, false);
  if (!baseDecorateItem) return;
  if (baseDecorateItem->mainPaint) baseDecorateItem->mainPaint->ClearCanvas();
  if (const Ref<Node> stickers = baseDecorateItem->stickerContainer) {
    for (const Ref<Node> sticker : stickers->Children()) Destroy(sticker);
  }
}

}  // namespace tavi
