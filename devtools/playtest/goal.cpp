#include "playtest/goal.h"

#include <algorithm>

#include "app/start.h"
#include "engine/scene/scenes.h"
#include "frame/pages/loading.h"
#include "levelframe/minigame/mini_game.h"
#include "levelframe/page/game_page_manager.h"
#include "levelframe/ui/toy_box.h"
#include "levelframe/view/base_game_view_controller.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi::playtest {
namespace {

bool HasArrivedFrom(const std::string& scene) {
  return !Loading::current && Scenes::ActiveName() != scene && Scenes::ActiveName() != Loading::kSceneBetween;
}

/// The last level is completed, and the page after it is up.
class LevelsGoal final : public Goal {
  Verdict Pursue(const Sight&, const Referee& referee) override {
    const std::string last = SceneOfLevel(lastLevel);
    return referee.TimesCompleted(last) >= rounds && HasArrivedFrom(last) ? Verdict::Reached : Verdict::Play;
  }
};

/// The page has led to another.
class PageGoal final : public Goal {
  Verdict Pursue(const Sight&, const Referee&) override {
    return HasArrivedFrom(firstScene) ? Verdict::Reached : Verdict::Play;
  }
};

/// A dialog is closed, or a screen played to its end. One that is given up is opened again.
class PopupGoal final : public Goal {
 public:
  PopupGoal(std::string name, bool overLevel) : name_(std::move(name)), overLevel_(overLevel) {}

 private:
  void Watch() override {
    if (!popup_) return;
    done_ = HasReachedItsEnd(*popup_).value_or(true);
    lastSeen_ = Time::RealNow();
  }

  Verdict Pursue(const Sight& sight, const Referee&) override {
    constexpr float kAftermath = 3;  // For what it sets off as it closes.
    if (popup_ || sight.Find(Role::Dismiss)) return Verdict::Play;
    if (done_) return Time::RealNow() - lastSeen_ < kAftermath ? Verdict::Wait : Verdict::Reached;
    if (!IsPageIdle(sight)) return Verdict::Play;
    popup_ = OpenPopup(name_);
    return Verdict::Wait;
  }

  bool HasBegun() const override { return lastSeen_ > 0; }
  Ref<Node> Explored() const override { return popup_ && !HasReachedItsEnd(*popup_) ? popup_ : nullptr; }

  /// A level is idle while its first bar offers a tool.
  bool IsPageIdle(const Sight& sight) const {
    const auto isOffer = [this](const Control& control) {
      return control.role == Role::Play && (!overLevel_ || control.node->Get<UIToolCompleteCheck>());
    };
    return Scenes::ActiveName() == firstScene && std::ranges::any_of(sight.controls, isOffer);
  }

  std::string name_;
  bool overLevel_;
  Ref<Node> popup_;
  bool done_ = false;
  float lastSeen_ = 0;
};

/// A scene object that the level's toy box shows in place of a popup, opened by tapping the box and its entry as a
/// child would, and played until it is won: it is then active no more, and the box offers it no more. One that is
/// given up is opened again.
class ToyBoxGoal final : public Goal {
 public:
  explicit ToyBoxGoal(std::string name) : name_(std::move(name)) {}

 private:
  void Watch() override {
    if (const Ref<ToyBox> box = object_ ? nullptr : Box()) {
      const auto game = std::ranges::find_if(
          box->games, [this](const ToyBox::Game& game) { return game.object && game.object->name == name_; });
      if (game != box->games.end()) object_ = game->object;
    }
    if (object_ && object_->IsActive()) lastSeen_ = Time::RealNow();
  }

  Verdict Pursue(const Sight&, const Referee&) override {
    constexpr float kAftermath = 3;  // For the level to bring its bar back.
    if (!object_ || object_->IsActiveSelf() || !HasBegun()) return Verdict::Play;
    const Ref<ToyBox> box = Box();
    const bool offered = box && std::ranges::count(box->games, object_, &ToyBox::Game::object) > 0;
    if (offered) return Verdict::Play;
    return Time::RealNow() - lastSeen_ < kAftermath ? Verdict::Wait : Verdict::Reached;
  }

  bool HasBegun() const override { return lastSeen_ > 0; }

  /// The box once it offers the object, and then the object's entry.
  Ref<Node> Sought() const override {
    const Ref<ToyBox> box = Box();
    const Ref<BaseGameViewController> view = GamePageManager::CurrentView();
    if (!box || !view || !object_ || object_->IsActiveSelf()) return {};
    const auto game = std::ranges::find(box->games, object_, &ToyBox::Game::object);
    if (game == box->games.end() || view->StepsDone() < game->fromStep || view->StepsDone() > game->toStep) return {};
    return box->tray->IsActiveSelf() ? box->row->Find(name_ + "Entry") : box->button;
  }

  Ref<ToyBox> Box() const { return Node::Root().InChildren<ToyBox>(); }

  std::string name_;
  Ref<Node> object_;
  float lastSeen_ = 0;
};

}  // namespace

std::unique_ptr<Goal> Goal::WholeGame() {
  auto goal = std::make_unique<LevelsGoal>();
  goal->firstScene = StartOptions::kLaunchScene;
  goal->lastLevel = kClosingLevel;
  return goal;
}

std::unique_ptr<Goal> Goal::Of(const Entry& entry) {
  std::unique_ptr<Goal> goal;
  if (entry.kind == Entry::Kind::Object) {
    goal = std::make_unique<ToyBoxGoal>(entry.name);
    goal->firstScene = SceneOfLevel(entry.level);
  } else if (entry.kind == Entry::Kind::Popup) {
    goal = std::make_unique<PopupGoal>(entry.name, entry.level > 0);
    goal->firstScene = entry.level > 0 ? SceneOfLevel(entry.level) : "MapPage";
  } else {
    goal = entry.level > 0 ? std::unique_ptr<Goal>(std::make_unique<LevelsGoal>()) : std::make_unique<PageGoal>();
    goal->firstScene = entry.name;
  }
  goal->firstLevel = goal->lastLevel = std::max(entry.level, 1);
  return goal;
}

}  // namespace tavi::playtest
