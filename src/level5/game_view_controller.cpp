/*
 * Describes the level's controller to the scene system and holds what its steps share. ShowStory
 * plays the opening and then offers the first step, while StartFinishStory winds the level down,
 * hides the play area and plays the ending. In between, the step routines report successes through
 * Cheer or TaviAnswers. HintTarget picks a drag target from how a tool looks at that moment, as
 * the hover methods do, so no separate flag is kept.
 */
#include "level5/game_view_controller.h"

#include "engine/scene/describe.h"
#include "engine/scene/loader.h"
#include "engine/ui/image.h"
#include "levelframe/story/level_story_base.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/sprite/sprite_drag.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level5 {

TAVI_COMPONENT(GameViewController, LevelView) {
  TAVI_FIELDS(choozeMusic, fly, flyTransform, animBg, animTavi, conch, partP);
  TAVI_METHODS(EndOfTools1, EndOfTools2, OnEndConch);
  TAVI_METHODS(OnToolCakeClick, OnClickBottle, OnToolBottleHover, OnClickDew, OnClickPot, OnToolDrinkClick,
               OnToolTweezersHover);
  TAVI_METHODS(OnToolMirrorClick, OnSliverHover, OnClickBottle2, OnToolBottle2Hover, OnToolWandHover, OnClickShell,
               OnToolSilverBrushHover);
  TAVI_METHODS(OnToolConchClick, OnPickPearl, OnDropPearl, OnPearlHover);
  TAVI_METHODS(OnToolMapClick, OnClickMap, OnToolDropperHover, OnClickMogu, OnToolMatchHover, OnClickPearl);
}

Routine GameViewController::ShowStory() {
  co_await PlayStartStory();
  HideHandClickTip();
  bg->SetLocalScale(1);
  OfferFirstStep(1.2f);  // As every other level does: the hand as well as the glow, since a child may not see the glow.
}

Routine GameViewController::StartFinishStory() {
  co_await WindDown({.settle = 0.5f, .interstitial = true});
  // Scaled to nothing rather than deactivated: both nodes are out of sight but still active.
  gaming->SetLocalScale(0);
  sceneTools->SetLocalScale(0);
  finishStory->node()->SetActive(true);
  co_await Seconds(0.6f);
  PlayTool("magic_choose");
  co_await PlayFinishStory();
}

// Works on a clone, so `fly` itself stays as a template. Both places must yield a point, as
// `value()` is called on them with no fallback. The flight and the swell take 0.8 + 0.2 + 0.2 =
// 1.2 s, and the copy is gone before the callback runs.
Routine GameViewController::OnFlyImg(SpritePtr sprite, Aim from, Aim to, Callback<> callBack) {
  const Ref<Node> copy = Clone(fly, flyTransform);
  copy->SetActive(true);
  copy->SetPosition(from.Point().value());
  const Ref<Image> image = copy->Get<Image>();
  image->SetSprite(std::move(sprite));
  image->SetNativeSize();
  co_await Move(copy, to.Point().value(), 0.8f).SetEase(Ease::OutCirc);
  co_await Scale(copy, 1.2f, 0.2f);
  co_await Scale(copy, 1, 0.2f);
  Destroy(copy);
  callBack();
}

void GameViewController::Cheer(Effect effect, Aim place) {
  Celebrate(effect, place);
  TaviAnswers();
}

// These tests repeat those in OnToolBottle2Hover, OnToolSilverBrushHover and OnToolDropperHover;
// change them together, or the hint will point where the tool does nothing. A bottle on clip 2,
// for example, gives 1, the bowl. Other tools keep -1 and get the base class's choice.
Ref<Collider> GameViewController::HintTarget(Ref<CollisionTriggerTool> tool) const {
  const std::string& name = tool->node()->name;
  int wanted = -1;
  if (name == "Bottle2Tool") {
    wanted = static_cast<int>(tool->InChildren<Bone2D::Armature>()->AnimIndex()) == 2 ? 1 : 0;  // Full, to the bowl.
  } else if (name == "SilverBrushTool") {
    wanted = tool->node()->Find("0")->Get<Image>()->color.a == 0 ? 0 : 1;  // Loaded, to the mirror.
  } else if (name == "DropperTool") {
    wanted = tool->InChildren<Bone2D::Armature>()->GetSlot("dropper_2")->DisplayIndex() == -1 ? 0 : 1;
  }
  return wanted < 0 ? LevelView::HintTarget(tool) : tool->colliders.at(wanted);
}

void GameViewController::TaviAnswers() { React(animTavi, "cheer", "idle"); }

// The result of Find is used unchecked, so the name must be that of a child of `partP`.
Ref<ParticleSystem> GameViewController::Shine(std::string_view name) const {
  return partP->Find(name)->Get<ParticleSystem>();
}

}  // namespace tavi::Level5
