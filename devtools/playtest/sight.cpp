/*
 * Walks the node tree once and sorts what it finds into a Sight: controls with a screen point
 * where a press gets through, controls that are blocked, hands, gauges and words. Look runs a
 * fresh Survey, whose Visit hands each live component to NoteDrawing or NoteBehaviour; controls
 * then end in AddOnCanvas for UI or AddInWorld for colliders. Both try sample points from
 * PointsOver and stop at the first that reaches the control. The functions after Look answer
 * questions about single nodes from the scene as it is when they are called, not from an earlier
 * Sight.
 */
#include "playtest/sight.h"

#include <algorithm>
#include <map>
#include <typeinfo>
#include <unordered_map>

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/motion/rig.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "frame/Bone2D/attachments.h"
#include "frame/widgets/ui_touch_scale.h"
#include "levelframe/minigame/mini_game.h"
#include "levelframe/screens/decorate_popup.h"
#include "levelframe/screens/finish_reward_pop_up.h"
#include "levelframe/screens/jigsaw_second_pop_controller.h"
#include "levelframe/ui/toy_box.h"
#include "playtest/gestures.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/tool_icon_button.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/foam/foam_clean_tool.h"
#include "tools/foam/sprite_foam_tools.h"
#include "tools/paint/paint_complete_checker.h"
#include "tools/paint/paint_tool.h"
#include "tools/sprite/sprite_collision_tools.h"
#include "tools/sprite/sprite_drag_hover_listener.h"
#include "tools/sprite/sprite_layer_input_manager.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::playtest {
namespace {

/// A dynamic cast that remembers which types are not a T. The player looks at every component of the screen at every
/// turn, and a cast that fails compares the names of every class on its way: a seventh of a whole game's time.
template <class T, class From>
T* As(From& component) {
  static std::unordered_map<const std::type_info*, bool> isA;
  // The first component of a dynamic type pays for the cast. Later ones whose type is no T get
  // null from the lookup alone.
  const auto [known, added] = isA.try_emplace(&typeid(component), false);
  if (added) known->second = dynamic_cast<T*>(&component) != nullptr;
  // A type that is a T is cast again each time: the table holds only the answer, and the pointer
  // depends on the object.
  return known->second ? dynamic_cast<T*>(&component) : nullptr;
}

constexpr std::string_view kDragHand = "ui/hints#hand";
constexpr std::string_view kTapHand = "ui/hints#tapHand/hand/hand";

/// Any other picture may be the way on.
const std::map<std::string_view, Role> kRolesByPicture{
    {"ui/buttons#home", Role::Leave},      {"ui/buttons#map", Role::Leave},
    {"ui/buttons#back", Role::Leave},      {"ui/buttons#reset", Role::Leave},
    {"ui/buttons#cross", Role::Dismiss},   {"ui/buttons#later", Role::Dismiss},
    {"ui/buttons#camera", Role::Aside},    {"ui/buttons#moreGames", Role::Aside},
    {"ui/buttons#toyBox", Role::Aside},    {"ui/buttons#postcard", Role::Aside},
    {"ui/buttons#skip", Role::Aside},      {"ui/buttons#soundOn", Role::Aside},
    {"ui/buttons#soundOff", Role::Aside},  {"ui/buttons#share", Role::Aside},
    {"ui/buttons#mail", Role::Aside},      {"ui/buttons#shareFriends", Role::Aside},
    {"ui/buttons#save", Role::Aside},      {"ui/buttons#rate", Role::Aside},
    {"ui/buttons#privacy", Role::Aside},   {"ui/buttons#info", Role::Aside},
    {"ui/buttons#question", Role::Aside},  {"ui/buttons#bin", Role::Aside},
    {"ui/buttons#rateSmall", Role::Aside},
};

// The view borrows its name from the sprite or the frame, so use it only while that exists. A
// component without a picture gives an empty view.
std::string_view PictureOf(const Component& component) {
  const Sprite* sprite = nullptr;
  if (const auto* image = As<const Image>(component)) sprite = image->GetSprite().get();
  if (const auto* renderer = As<const SpriteRenderer>(component)) sprite = renderer->sprite.get();
  // A skeleton's picture is a frame of its atlas.
  if (const auto* frame = As<const Bone2D::Attachment>(component); frame && frame->frame) {
    return frame->frame->name;
  }
  return sprite ? sprite->name : std::string_view();
}

/// Screen points spread over the visible part of a box in the world, from its middle outward.
std::vector<Vec2> PointsOver(const Rect& box) {
  constexpr float kMargin = 8;
  const Vec2 min = glm::max(Gestures::ToScreen(box.Min()), Vec2(kMargin));
  const Vec2 max = glm::min(Gestures::ToScreen(box.Max()), Vec2(kScreenWidth, kScreenHeight) - kMargin);
  // A box wholly off the screen ends up with min beyond max after the clamping, and a flat one
  // with min equal to max. Both give no points.
  if (min.x >= max.x || min.y >= max.y) return {};
  constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
  std::vector<Vec2> points;
  // Ring 0 gives the middle, ring 2 the 8 points round it and ring 4 the 16 outside those: 25 in
  // all, none twice. For a side from 100 to 200 the shares are at 150, 130, 170, 110 and 190.
  // AddOnCanvas and AddInWorld take the first point that works, so they prefer the middle.
  for (const int ring : {0, 2, 4}) {
    for (int x = 0; x <= ring; ++x) {
      for (int y = 0; y <= ring; ++y) {
        if (std::max(x, y) >= ring - 1) points.push_back(min + (max - min) * Vec2(kShares[x], kShares[y]));
      }
    }
  }
  return points;
}

/// False for a handler that only wobbles or only drags, and on a button that is switched off.
bool AnswersTaps(const Node& node, const Component& handler) {
  // The first type that fits decides. A switched-off button has to return here, or the last line
  // could still count it as a click handler.
  if (const auto* button = As<const Button>(handler)) return button->interactable;
  if (const auto* toggle = As<const Toggle>(handler)) return toggle->interactable;
  if (const auto* tool = As<const BaseTool>(handler)) return tool->onToolClick.HasListeners();
  if (const auto* touch = As<const UITouchScale>(handler)) {
    const bool wanted = touch->onTouchClick.HasListeners() || touch->onTouchDown.HasListeners();
    // Beside a Button or a Toggle the answer is left to that one; otherwise a switched-off button
    // would count through this component.
    return wanted && !node.Get<Button>() && !node.Get<Toggle>();
  }
  return As<const PointerClickHandler>(handler) != nullptr;
}

// The drag's own collider must be among the hits under the point. If another collider comes first
// and its own second, the press counts only when dragIgnoreTop is off.
bool TakesPressAt(const SpriteDrag& drag, Vec2 point) {
  const ColliderHits hits = Physics::OverlapPoint(Gestures::ToWorld(point), {drag.dragRayCastMask});
  const auto own = std::ranges::find(hits, drag.node(), [](Ref<Collider> hit) { return hit->node(); });
  return own != hits.end() && (own == hits.begin() || !drag.dragIgnoreTop);
}

// Good for one walk: Take moves the collected Sight out.
class Survey {
 public:
  Sight Take() {
    Visit(Node::Root());
    return std::move(sight_);
  }

 private:
  void Visit(Node& node) {
    // The children are skipped with their node, so nothing below a hidden or collapsed node is
    // visited. A layer router can still list colliders from there, because it goes through
    // Collider::Live().
    if (!node.IsActiveSelf() || node.ToWorld().Collapsed()) return;
    bool answersTaps = false;
    for (const auto& component : node.ComponentList()) {
      if (!component->IsLive()) continue;
      if (component->IsVisual()) {
        NoteDrawing(*component);
      } else {
        NoteBehaviour(*component);
        // Gathered over all components, so that a node with several tap handlers is added as one
        // tap control and not once for each.
        answersTaps = answersTaps || AnswersTaps(node, *component);
      }
    }
    if (answersTaps) AddOnCanvas({.role = RoleOfButton(node), .node = &node});
    for (const auto& child : node.ChildList()) Visit(*child);
  }

  void NoteDrawing(const Component& drawing) {
    const std::string_view picture = PictureOf(drawing);
    if (picture == kDragHand) sight_.dragHands.push_back(drawing.node());
    if (picture == kTapHand) sight_.tapHands.push_back(drawing.InParents<Rig>());
    if (const auto* text = As<const Text>(drawing)) sight_.words.push_back(text->GetText());
  }

  // The first type that fits decides. A tool that cannot be picked up at the moment fails its test
  // and goes on to the ones below it.
  void NoteBehaviour(Component& component) {
    if (auto* gauge = As<Slider>(component)) {
      sight_.gauges.emplace_back(gauge);
    } else if (As<MiniGame>(component)) {
      sight_.miniGame = &component;
    } else if (As<ScrollView>(component)) {
      AddOnCanvas({.kind = Control::Kind::Scroll, .node = &component});
    } else if (auto* tool = As<Draggable>(component); tool && tool->CanBePickedUp()) {
      AddTool(*tool);
    } else if (const auto* tap = As<SpriteTap>(component)) {
      AddInWorld({.node = &component}, tap->checkOnCanvas, [tap](Vec2 point) { return tap->CanBeTappedAt(point); });
    } else if (const auto* router = As<SpriteLayerInputManager>(component)) {
      AddRoutedTaps(*router);
    }
  }

  // A SpriteDrag is pressed through its collider, other tools through their graphics. A
  // UIToolCompleteCheck can turn a tool into a tap control or lock it; a locked one still goes
  // into the list, marked by its role.
  void AddTool(Draggable& tool) {
    Control control{.kind = Control::Kind::Tool, .node = &tool, .tool = &tool};
    if (const auto* sprite = As<SpriteDrag>(tool)) {
      return AddInWorld(control, sprite->dragCheckCanvas, [sprite](Vec2 at) { return TakesPressAt(*sprite, at); });
    }
    if (const Ref<UIToolCompleteCheck> gate = tool.Get<UIToolCompleteCheck>()) {
      if (gate->clickTool) control.kind = Control::Kind::Tap;
      if (!gate->touchEnable) control.role = Role::Locked;
    }
    AddOnCanvas(control);
  }

  // Each live collider on the router's layers becomes a control of its own, but a point counts
  // only if Pick returns this very collider there. Where two overlap, the one that Pick passes
  // over needs another point.
  void AddRoutedTaps(const SpriteLayerInputManager& router) {
    for (const Ref<Collider> collider : Collider::Live()) {
      if (!router.layerMask.Has(collider->node()->layer)) continue;
      AddInWorld({.node = collider}, router.isCheckOnCanvas,
                 [&](Vec2 point) { return Physics::Pick(Gestures::ToWorld(point), {router.layerMask}) == collider; });
    }
  }

  // Tries the points of each graphic that takes hits until a press arrives at the control itself.
  // A hit on something inside the control that goes to another receiver is no cover. If no point
  // works, the control goes to outOfReach with the last cover found, or with none.
  void AddOnCanvas(Control control) {
    Ref<Node> cover;
    for (const Ref<Graphic> graphic : control.node->AllInChildren<Graphic>()) {
      if (!graphic->IsLive() || !graphic->TakesHits()) continue;
      for (const Vec2& point : PointsOver(graphic->node()->ToWorld().Bounds(graphic->HitRect()))) {
        if (IsCovered(point, cover)) continue;
        const Ref<Node> hit = Pointer::TopHit(point);
        const Ref<Node> receiver = control.kind == Control::Kind::Scroll ? Pointer::Receiver<DragHandler>(hit)
                                                                         : Pointer::Receiver<PointerHandler>(hit);
        if (receiver == control.node) return Add(control, point);
        if (hit && !hit->IsUnder(control.node)) cover = hit;
      }
    }
    sight_.outOfReach.emplace_back(control.node, cover);
  }

  // Without a live collider the control is noted nowhere. A modal blocks even controls that do not
  // yield to the UI: no point is tried, and the modal is named as the cover. Otherwise a point
  // must pass reaches and, if yieldsToUi is set, have no UI on top.
  void AddInWorld(Control control, bool yieldsToUi, const std::function<bool(Vec2)>& reaches) {
    const Ref<Collider> collider = control.node->Get<Collider>();
    if (!collider || !collider->IsLive()) return;
    Ref<Node> cover = Input::Modal();
    for (const Vec2& point : cover ? std::vector<Vec2>() : PointsIn(*collider)) {
      if (IsCovered(point, cover) || !reaches(point)) continue;
      cover = yieldsToUi ? Pointer::TopHit(point) : nullptr;
      if (!cover) return Add(control, point);
    }
    sight_.outOfReach.emplace_back(control.node, cover);
  }

  /// Saves asking for the top hit again at every point of what lies under one blocker.
  static bool IsCovered(Vec2 point, Ref<Node> cover) {
    // A cover without a Graphic of its own rules out no point, so the point gets the full test.
    const Ref<Graphic> graphic = cover ? cover->Get<Graphic>() : nullptr;
    return graphic && graphic->Covers(Gestures::ToWorld(point));
  }

  void Add(Control control, Vec2 point) {
    control.point = point;
    sight_.controls.push_back(control);
  }

  Sight sight_;
};

/// A scene object that a toy box shows is played until it is won, when the box offers it no more.
bool IsInToyBoxGameToWin(const Node& node) {
  const Ref<ToyBox> box = Node::Root().InChildren<ToyBox>();
  return box && std::ranges::any_of(box->games, [&node](const ToyBox::Game& game) {
           return game.object && (&node == game.object.Get() || node.IsUnder(game.object));
         });
}

}  // namespace

// The pointer leads into controls, so it holds only while this Sight lives and the vector stays
// unchanged. Of several controls with the role, the first one listed is returned.
const Control* Sight::Find(Role role) const {
  const auto found = std::ranges::find(controls, role, &Control::role);
  return found == controls.end() ? nullptr : &*found;
}

Sight Look() { return Survey().Take(); }

Role RoleOfButton(const Node& button) {
  for (const Ref<Image> image : button.AllInChildren<Image>()) {
    const auto known = kRolesByPicture.find(PictureOf(*image));
    // Unknown pictures are passed over, so a background does not hide the icon on it. The first
    // known picture decides.
    if (known == kRolesByPicture.end()) continue;
    if (known->second != Role::Dismiss) return known->second;
    const Ref<BasePopUp> popup = button.InParents<BasePopUp>();
    // A popup without an end of its own has no value here and counts as finished, so that alone
    // does not make its cross a GiveUp.
    const bool unfinished = popup && !HasReachedItsEnd(*popup->node()).value_or(true);
    return button.InParents<MiniGame>() || unfinished || IsInToyBoxGameToWin(button) ? Role::GiveUp : Role::Dismiss;
  }
  return Role::Play;
}

// Looks only at the popup's own node, and the first kind found decides. Keep the empty result
// apart from false: false makes RoleOfButton take the cross for giving up.
std::optional<bool> HasReachedItsEnd(const Node& popup) {
  if (const Ref<MiniGame> game = popup.Get<MiniGame>()) return game->IsWon();
  if (const Ref<FinishRewardPopUp> wheel = popup.Get<FinishRewardPopUp>()) return wheel->IsOver();
  if (const Ref<JigsawSecondPopController> puzzle = popup.Get<JigsawSecondPopController>()) return puzzle->IsOver();
  if (const Ref<BaseDecoratePopupController> decoration = popup.Get<BaseDecoratePopupController>()) {
    return decoration->IsOver();
  }
  return std::nullopt;
}

bool PensByTap(const Node& control) {
  const Ref<BaseDecoratePopupController> decoration = control.InParents<BaseDecoratePopupController>();
  // Without the test of pencilIcons, a group that is not set would equal a ShownGroup() that is
  // null.
  return decoration && control.Get<ToolIconButton>() && decoration->pencilIcons &&
         decoration->ShownGroup() == decoration->pencilIcons && !decoration->IsAsking();
}

std::vector<Ref<Collider>> TargetsOf(const Draggable& tool) {
  // A pen is led by what is left to paint, not by the targets it tells of.
  if (tool.Get<PaintTool>()) return {};
  std::vector<Ref<Collider>> targets;
  // Each later match replaces the list of an earlier one, so the order is a ranking: inside a
  // decoration popup the item's areas win over the tool's own targets.
  if (const auto trigger = tool.Get<CollisionTriggerTool>()) targets = trigger->LiveTargets();
  if (const auto trigger = tool.Get<SpriteCollisionTriggerTool>()) targets = trigger->cols;
  if (const auto trigger = tool.Get<SpriteDragCollistionTool>()) targets = trigger->colliders;
  if (const auto listener = tool.Get<SpriteDragHoverListener>()) targets = listener->specifiedTargets;
  // A decoration's sticker goes on the item.
  if (const auto decoration = tool.InParents<BaseDecoratePopupController>()) targets = decoration->ItemAreas();
  // AimFor and StallReport use the targets without testing them, so null entries must go.
  std::erase(targets, nullptr);
  return targets;
}

std::vector<Vec2> PointsIn(const Collider& collider) {
  const Shape shape = collider.WorldShape();
  if (shape.corners.empty()) return {};
  std::vector<Vec2> points = PointsOver(shape.Bounds());
  // The samples cover the bounding box, and those beside the shape itself are dropped without
  // changing the order. A shape so thin that every sample misses it gives no points, just like one
  // off the screen.
  std::erase_if(points, [&](Vec2 point) { return !shape.Overlaps({{Gestures::ToWorld(point)}}); });
  return points;
}

// The first branch that fits decides. A tool of none of the listed kinds gets what is unpainted in
// the whole scene.
std::vector<Vec2> PointsToCover(const Node& tool) {
  std::vector<Vec2> points;
  const auto add = [&](const std::vector<Vec2>& inWorld) {
    std::ranges::transform(inWorld, std::back_inserter(points), Gestures::ToScreen);
  };
  if (const auto maker = tool.Get<FoamMaker>()) {
    add(maker->OpenSlots());
  } else if (const auto spriteMaker = tool.Get<SpriteFoamTool>()) {
    add(spriteMaker->OpenSlots());
  } else if (const auto cleaner = tool.Get<FoamCleaner>()) {
    for (const Ref<FoamTool> foam : cleaner->foamTools) add(foam->FoamedSlots());
  } else if (const auto spriteCleaner = tool.Get<SpriteFoamCleanTool>()) {
    add(spriteCleaner->foamTool->FoamedSlots());
  } else if (const Ref<BaseDecoratePopupController> decoration = tool.InParents<BaseDecoratePopupController>()) {
    if (!PensByTap(tool)) return {};
    for (const Ref<Collider> area : decoration->ItemAreas()) {
      // PointsIn gives screen points already. Passing them through add would convert them a second
      // time.
      std::ranges::copy(PointsIn(*area), std::back_inserter(points));
    }
  } else {
    for (const auto checker : Node::Root().AllInChildren<PaintCompleteChecker>()) add(checker->UnpaintedPoints());
  }
  std::erase_if(points, std::not_fn(Input::IsOnScreen));
  // Row by row, to and fro.
  std::ranges::sort(points, {}, [](Vec2 point) {
    // Rows are 30 high, and the greatest y comes first. Odd rows run by rising x, even ones by
    // falling x: (10, 95) and (200, 92) are in row 3, (180, 70) and (20, 65) in row 2, and they
    // are visited in just this order, with no long way back between rows.
    const int row = static_cast<int>(point.y / 30);
    return std::tuple(-row, row % 2 ? point.x : -point.x, point.y);
  });
  return points;
}

}  // namespace tavi::playtest
