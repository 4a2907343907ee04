#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/record.h"
#include "frame/resources/sprite_loader.h"
#include "frame/speech/sound_time_line_player.h"

namespace tavi {

namespace Bone2D {
class Armature;
}
class BottomText;
class ParticleSystem;
class Rig;
class Skeleton;
class SpriteTouch;

/// What a story does as one of its rows begins, besides the row's own sound effects. It is the story's, and ends with
/// the row: a delayed cue that the child moves on from does not come.
struct StoryCue {
  int row = 1;  ///< Counted from 1, the table's first row.
  float delay = 0;
  std::string sound;  ///< "Tool/fall".
  float volume = 1;   ///< The sound's.
  /// Switched on and played; it moves to `to` in `during`, if given.
  Ref<ParticleSystem> particle;
  Ref<Node> to;
  float during = 0.5f;
  /// Stopped and cleared instead.
  bool stopsParticle = false;
  /// A character or a prop that plays `animation` once.
  Ref<Rig> actor;
  std::string animation;
  /// Moves on from a row that nobody speaks, as Skip does, if the row still plays then.
  bool skips = false;

  TAVI_RECORD(row, delay, sound, volume, particle, to, during, stopsParticle, actor, animation, skips)
};

/// Plays a dialogue table, once, with the characters that are active under its node when it wakes. Each line is an
/// animation, a voice and a subtitle, and waits for the next button, a tap on its interaction object, or Skip.
class LevelStoryBase : public Component {
 public:
  using Line = SoundTimeLinePlayer::TimeLineData;
  /// The subtitle's side.
  enum class DD { NONE = -1, LEFT, RIGHT };

  /// Only activates the story. A LevelStory also starts its first line.
  virtual void StartStory() { node()->SetActive(true); }
  /// `co_await story->PlayThrough()` starts it and waits for its end.
  Completion PlayThrough();
  /// Plays on to the end of the next passage (a row that `endsPassage`) or of the story: starts the story the first
  /// time, and goes on from where it rested after that.
  Completion PlayPassage();
  /// Between two passages.
  bool IsResting() const { return resting_; }
  /// Plays the next line, or ends the story when there is none. Start it on the story.
  virtual Routine StartDialogue();
  void StartNextLine() { Start(StartDialogue()); }
  /// Leaves the present line for the next, or for the end.
  virtual void Skip();
  /// Ends the story from any line.
  virtual void SkipAll();

  bool IsFinished() const { return finished_; }
  /// From a line's start until the child moves on from it. A story that has handed back to its level, between passages
  /// or for good, tells nothing.
  bool IsTelling() const { return telling_ && !finished_ && !resting_; }
  /// The lines not yet begun.
  const std::deque<Line>& SoundDatas() const { return _datas; }
  int LinesLeft() const { return static_cast<int>(_datas.size()); }
  /// The present row, counted from 1; 0 before the first.
  int Row() const { return rows_ - LinesLeft(); }
  RoutineHandle DelayCall(float delay, std::function<void()> callback) { return After(delay, std::move(callback)); }

  /// The voice player's, unless another is given.
  Ref<BottomText> bottomText;
  /// The table's name, "level1/stories/start".
  std::string dialogueCsv;

  std::vector<StoryCue> cues;

  Event<> OnStoryEnd;
  /// When the child moves on from a row that ends a passage, and lines are left. The story then rests.
  Event<> OnPassageEnd;
  /// With each character that is about to play a line's animation, and the animation's name.
  Event<Ref<Node>, std::string> OnPlayAnimationCallBack;

  /// The first of their kinds among the characters.
  Ref<Bone2D::Armature> mainArmature;
  Ref<Skeleton> mainSkAnimation;

 protected:
  void Created() override;
  void Begin() override;

  virtual void ReadData();
  virtual void SetupData();
  virtual void OnInteraction(Ref<SpriteTouch> touch);
  virtual void CheckRoleAnimation(const Line& line);
  /// What Skip does once the present line is left: the next line, or the end. Never called after the end.
  virtual void GoOn();
  /// Goes on after a rest: the next line.
  virtual void Resume() { StartNextLine(); }
  virtual void Rest() {}
  /// For a story that hands the screen back between its passages by itself, rather than by `endsPassage` rows: while
  /// it rests, the view may remind a child who waits.
  void SetResting(bool resting) { resting_ = resting; }
  /// Does nothing the second time.
  virtual void OnStoryFinish();
  virtual void CallStoryEnd() { OnStoryEnd.Raise(); }

 private:
  struct Character {
    Ref<Rig> rig;
    std::optional<Vec3> scale;  // As it was at the first line.
  };

  /// Shows a character that has the animation, hides one that lacks it, and tells which it was.
  static bool Stage(Character& character, const std::string& animation);
  void SetUpInteraction(const std::string& name);
  Routine Speak(Line line);
  /// Until the line is left, which stops it.
  Routine PointAtNext();
  /// While the line's object waits for a tap, as a level's step does: its voice again, then the nudge. Until the line
  /// is left.
  Routine RemindToTap(std::string voice, Ref<Node> object);
  /// Stops the story's routines, and whatever the present line was still going to do.
  void LeaveLine();
  Callback<> AfterAnimation(Ref<Rig> character, const Line& line);
  void OfferInteraction(const std::string& name);
  bool CanBeTapped(const Line& line) const;

  void PlayCues(int row);

  std::deque<Line> _datas;
  int rows_ = 0;
  bool endsPassage_ = false;  // The present line's.
  bool resting_ = false;
  std::vector<Character> characters_;
  SpriteMap headIconSprites;
  std::map<std::string, Ref<Node>> _interactionGo;
  bool pointsAtNext_ = false;
  int turn_ = 0;  // Changes whenever a line begins or is left, which makes that line's callbacks stale.
  bool finished_ = false;
  bool telling_ = false;
};

}  // namespace tavi
