/*
 * Reads the dialogue tables of the stories in every scene and checks, row by row, that a story can
 * be played to its end: that something moves each row on, that its animation and head icon exist,
 * and that what has to be tapped can be found. The scenes are built as drafts and not woken, so
 * the checks work from data and no story is played. The last test lays out the lines in the bars
 * that show them, to see that they fit and share one size. A scene with deliberate mistakes proves
 * the checks themselves.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/motion/rig.h"
#include "engine/scene/loader.h"
#include "engine/scene/node_builder.h"
#include "engine/ui/text.h"
#include "levelframe/story/level_story_base.h"
#include "pages/story/summary_display_ui.h"
#include "support/game_test.h"
#include "support/test_rig.h"

namespace tavi {
namespace {

using Line = LevelStoryBase::Line;
using Faults = std::vector<std::string>;

/// The rows that level code moves on from, by table and animation.
const std::set<std::pair<std::string, std::string>> kSkippedByCode{
    {"pages/ending/story", "lv6_249"}, {"level2/stories/start", "68"},   {"level2/stories/middle", "87"},
    {"level3/stories/finish", "95_1"}, {"level4/stories/middle", "180"}, {"level4/stories/finish", "125_1"},
};

// Added to a row's delay and the length of its voice to tell when the sentence is over.
constexpr float kVoiceLeadIn = 0.3f;

/// When the first of the story's characters is through with the animation; nothing when none has it.
std::optional<float> AnimationLength(const LevelStoryBase& story, std::string_view animation) {
  std::optional<float> shortest;
  for (const Ref<Rig> character : story.AllInChildren<Rig>()) {
    if (const RigData::Clip* clip = character->data->FindClip(animation)) {
      // With clips of 2 s and 3 s the answer is 2, whichever character comes first; value_or lets
      // the first clip found be compared with itself.
      shortest = std::min(shortest.value_or(clip->length), clip->length);
    }
  }
  return shortest;
}

/// Whether a search by name will find it once the story is active.
bool CanBeFound(std::string_view name, const LevelStoryBase& story, const Node& under) {
  return std::ranges::any_of(under.Children(), [&](Ref<Node> child) {
    // The story and the nodes above it count as active even if they are switched off in the data,
    // because they must be on by the time the story plays. Any other inactive node hides
    // everything below it, so the search does not go in there.
    const bool active = child->IsActiveSelf() || story.node()->IsUnder(child);
    return active && (child->name == name || CanBeFound(name, story, *child));
  });
}

Faults RowFaults(const Line& line, const LevelStoryBase& story, const Node& scene) {
  Faults faults;
  const auto require = [&](bool holds, const char* fault) {
    if (!holds) faults.push_back(fault);
  };
  const AudioClip voice = AudioClip::Load(line.filePath);
  const std::optional<float> length = AnimationLength(story, line.animation);

  // Level code moves on from these rows, so they need neither a voice nor a tap, and a subtitle is
  // not expected on them.
  if (kSkippedByCode.contains({story.dialogueCsv, line.animation})) {
    require(line.text.empty(), "has a subtitle, though code skips it");
  } else {
    // A row goes on either after a voice that has a subtitle or by a tap. A voice without text is
    // not enough, as row 2 of the bad story below shows.
    require((voice && !line.text.empty()) || !line.interaction.empty(), "hangs");
  }
  require(length.has_value(), "has an animation that no active character has");
  require(line.role.empty() || SpriteLoader::LoadSprite("HeadIcon/" + line.role), "has no head icon");
  if (!line.interaction.empty()) {
    require(CanBeFound(line.interaction, story, scene), "has nothing to tap");
    // The animation has to last until the voice is over: with no delay and a voice of 2 s it needs
    // at least 2.3 s. A row without a voice has no sentence to interrupt, and a missing animation
    // has been reported above, so neither is judged here.
    require(!voice || !length || *length >= line.delay + kVoiceLeadIn + voice.Length(),
            "can be tapped in mid-sentence");
  }
  return faults;
}

/// Of every story in a scene, which is built but never woken.
Faults StoryFaults(const Manifest::File& sceneFile) {
  Draft draft;
  draft.BuildScene(Document(sceneFile));
  Faults faults;
  for (const Ref<LevelStoryBase> story : draft.Holder()->AllInChildren<LevelStoryBase>(Search::All)) {
    // A table that is missing is read as empty text, so it is reported as a story without lines,
    // and each of its cues as one without a row.
    const std::vector<Line> lines = SoundTimeLinePlayer::ReadVoiceData(Assets::Text(story->dialogueCsv).value_or(""));
    if (lines.empty()) faults.push_back(story->node()->name + " has no lines");
    for (std::size_t row = 0; row < lines.size(); ++row) {
      Faults ofRow = RowFaults(lines[row], *story, *draft.Holder());
      if (row > 0 && lines[row].animation == lines[row - 1].animation) ofRow.push_back("repeats an animation");
      // A tap goes on by itself, and the last row ends the story, so neither can hand back to the level.
      if (lines[row].endsPassage && !lines[row].interaction.empty()) ofRow.push_back("ends a passage on a tap");
      if (lines[row].endsPassage && row + 1 == lines.size()) ofRow.push_back("ends a passage as the story ends");
      for (const std::string& fault : ofRow) {
        // Rows are counted from 1 and without the heading, as the cues count them, so the number
        // here can be compared with a cue's row directly.
        faults.push_back(story->dialogueCsv + " row " + std::to_string(row + 1) + " " + fault);
      }
    }
    for (const StoryCue& cue : story->cues) {
      if (cue.row < 1 || cue.row > std::ssize(lines)) {
        faults.push_back(story->dialogueCsv + " has no row " + std::to_string(cue.row) + " for a cue");
      }
    }
  }
  return faults;
}

using Stories = GameTest;

TEST_F(Stories, KeepTheRulesInEveryScene) {
  for (const auto& [name, file] : Assets::Index().scenes) EXPECT_THAT(StoryFaults(file), testing::IsEmpty()) << name;
}

// Level 2's middle story hands back to the level when 8, 5, 2 and no lines are left: each passage's last row goes on by
// the next button, never by a tap, or the level would never get its turn.
TEST_F(Stories, Level2sMiddleStoryEndsItsPassagesWhereTheLevelTakesOver) {
  const std::vector<Line> lines =
      SoundTimeLinePlayer::ReadVoiceData(Assets::Text("level2/stories/middle").value_or(""));
  // The sizes are unsigned, so with 8 lines or fewer the subtraction below would wrap round to a
  // huge index when 8 are left.
  ASSERT_GT(lines.size(), 8u);
  for (const std::size_t left : {8u, 5u, 2u, 0u}) {
    // With 20 lines and 8 left, 12 have been played, and the last of them is at index 11.
    const Line& last = lines[lines.size() - 1 - left];
    EXPECT_TRUE(last.interaction.empty()) << last.animation;
  }
  // This is the number of rows in the first passage, so its last row is one below it. With 20
  // lines it is 12, which puts "88" at index 11 and "87" at index 10.
  const std::size_t firstPassage = lines.size() - 8;
  EXPECT_EQ(lines[firstPassage - 2].animation, "87") << "the eating, which the level moves on from";
  EXPECT_EQ(lines[firstPassage - 1].animation, "88");
}

TEST_F(Stories, ThatBreakTheRulesAreCaught) {
  // The rig and the sound have to be there before the stories are checked, or rows that are meant
  // to be right would be reported too.
  DefineTestRig();
  DefineSound("voice", 2);
  DefineText("bad", R"(direction,role,delay,voice,text,animation,end,tap,effects
Left,Corin,0,voice,Fine,reach,,,
Left,Corin,0,voice,,reach,,,
Left,Nobody,0,voice,Hello,wave,,,
Left,Corin,0,voice,Tap it,grab,,Wand,,1
)");
  DefineScene("Bad", R"(
    children:
      - name: Story
        active: false
        LevelStoryBase: {dialogueCsv: bad, cues: [{row: 4, sound: voice}, {row: 5, sound: voice}]}
        children:
          - {name: Doll, rig: test#doll}
          - {name: Tavi, skeleton: cast/tavi#tavi, active: false}
          - {name: Wand, active: false}
  )");
  // The order is part of the check: rows from first to last, within a row the checks of RowFaults
  // before those of StoryFaults, and the cues at the end. Row 1 and the cue at row 4 are sound and
  // must not appear. The cue at row 5 is one past the four rows.
  EXPECT_THAT(StoryFaults(Assets::Index().scenes.at("Bad")),
              testing::ElementsAre("bad row 2 hangs", "bad row 2 repeats an animation",
                                   "bad row 3 has an animation that no active character has",
                                   "bad row 3 has no head icon", "bad row 4 has nothing to tap",
                                   "bad row 4 can be tapped in mid-sentence", "bad row 4 ends a passage on a tap",
                                   "bad row 4 ends a passage as the story ends", "bad has no row 5 for a cue"));
}

/// Every line that a scene's stories and picture stories would show, in the bar that shows it.
std::map<std::string, std::vector<std::string>> LinesByBar() {
  std::map<std::string, std::vector<std::string>> lines;
  for (const auto& [name, file] : Assets::Index().scenes) {
    Draft draft;
    draft.BuildScene(Document(file));
    for (const Ref<LevelStoryBase> story : draft.Holder()->AllInChildren<LevelStoryBase>(Search::All)) {
      for (const Line& line : SoundTimeLinePlayer::ReadVoiceData(Assets::Text(story->dialogueCsv).value_or(""))) {
        if (!line.text.empty()) lines["SubtitleBar"].push_back(line.text);
      }
    }
    for (const Ref<SummaryDisplayUI> summary : draft.Holder()->AllInChildren<SummaryDisplayUI>(Search::All)) {
      std::ranges::copy(summary->displayStrings, std::back_inserter(lines["Summary"]));
    }
  }
  return lines;
}

TEST_F(Stories, ShowEveryLineOfABarAtOneSizeAndWithinIt) {
  const std::map<std::string, std::string_view> wordsOf{{"SubtitleBar", "Content/Words"},
                                                        {"Summary", "TextBG/Panel/Caption"}};
  const auto lines = LinesByBar();
  // Both bars must have turned up in the scenes. If the search found no stories or no summaries,
  // the loop below would quietly leave that bar out.
  ASSERT_EQ(lines.size(), wordsOf.size());
  for (const auto& [bar, shown] : lines) {
    // The template is put under a fixed name, so that the path to its words is the same whatever
    // the template itself is called.
    const Ref<Text> words = Make("{Canvas: {}, children: [{name: Bar, use: " + bar + "}]}")
                                ->Find("Bar/" + std::string(wordsOf.at(bar)))
                                ->Get<Text>();
    // Lines are grouped by the font size that their layout ended up with. The map is sorted, so
    // when there is more than one size its first group is the smallest, and the message quotes a
    // line from it: the one to shorten first.
    std::map<float, std::vector<std::string>> bySize;
    for (const std::string& line : shown) {
      words->SetText(line);
      const TextLayout& layout = words->Layout();
      EXPECT_LE(layout.size.y, words->node()->Size().y) << bar << " overflows: " << line;
      EXPECT_FALSE(layout.splitsWord) << bar << " splits a word: " << line;
      bySize[layout.fontSize].push_back(line);
    }
    EXPECT_THAT(bySize, testing::SizeIs(1)) << bar << " has lines in " << bySize.size() << " sizes, the smallest "
                                            << bySize.begin()->first << ": " << bySize.begin()->second.front();
  }
}

}  // namespace
}  // namespace tavi
