/*
 * Plays the map: how stored progress becomes the look of the six nodes, how the traveller walks to
 * a chosen level, and what a child hears who waits or taps a locked place. The fixture stores
 * progress, opens the page and lets its entrance finish, and most tests then compare the whole row
 * of nodes as a short string of letters. Loops over several cases restart the game for each one,
 * so that no progress or sound carries over. Levels that are really entered are replaced by empty
 * scenes.
 */
#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/motion/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/ui/toggle.h"
#include "levelframe/page/game_page_manager.h"
#include "pages/map/map_node.h"
#include "pages/map/map_page_view_controller.h"
#include "pages/page_test.h"

namespace tavi {
namespace {

class MapPageTest : public PageTest {
 protected:
  void Open(int unlocked, int current) {
    StoreProgress(unlocked, current);
    StartIn("MapPage");
    // Long enough for the nodes to appear and for the first spoken prompt to begin, so later
    // counts in the tests include that prompt.
    RunFor(2.2f);
  }

  static Ref<MapNode> Level(int level) { return On<MapNode>("L" + std::to_string(level)); }
  // Compares in the plane only, ignoring depth. Callers widen the tolerance where the walk may end
  // a little off the mark.
  static bool StandsAt(int level, float tolerance = 1e-3f) {
    return Near(Vec2(Named("Traveller")->Position()), Vec2(Level(level)->StandPoint()->Position()), tolerance);
  }

  /// A letter for each node: locked, grey, open, where the traveller is, and chosen.
  static std::string Looks() {
    const Ref<MapPageViewController> view = On<MapPageViewController>("MapView");
    // Sprites are matched by identity against those the view holds. Any other sprite, such as a
    // locked node's own, has no entry and becomes a dash.
    const std::map<SpritePtr, char> letters{{view->mapStatusGray, 'g'},
                                            {view->mapStatusUnlocked, 'o'},
                                            {view->mapStatusCurrent, 'T'},
                                            {view->mapStatusClick, '!'}};
    std::string looks;
    for (const Ref<Node>& node : view->roadLvs->Children()) {
      const auto found = letters.find(node->Get<SpriteRenderer>()->sprite);
      const char look = looks.append(1, found == letters.end() ? '-' : found->second).back();
      // Each reading also checks that the node's look agrees with whether it can be opened: only
      // dashes and grey ones are shut.
      EXPECT_EQ(node->Get<MapNode>()->IsOpen(), look != '-' && look != 'g') << node->name;
    }
    return looks;
  }
};

TEST_F(MapPageTest, StoredProgressIsClampedAndLeftAsItWas) {
  // The unlocked level is held to 1 to 6 and the current one to 1 up to the unlocked. So 7 and 6
  // give six open nodes with the traveller on the last, while 2 and 5 put him on node 2.
  const std::tuple<int, int, const char*> cases[] = {{1, 1, "T-----"},   {4, 2, "oToo--"},  {7, 6, "oooooT"},
                                                     {99, 99, "oooooT"}, {0, -5, "T-----"}, {2, 5, "oT----"}};
  for (const auto& [unlocked, current, looks] : cases) {
    Restart();
    Open(unlocked, current);
    EXPECT_EQ(Looks(), looks);
    // The letter's index counts from 0 and levels from 1, hence the added one.
    EXPECT_TRUE(StandsAt(static_cast<int>(Looks().find('T')) + 1)) << looks;
    // Mist covers exactly the locked nodes.
    for (int level = 1; level <= 6; ++level) EXPECT_EQ(Level(level)->mist->color.a, looks[level - 1] == '-' ? 1 : 0);
    EXPECT_EQ(Settings::GetInt("UnlockMapLevel"), unlocked);
    EXPECT_EQ(Settings::GetInt("CurrentLv"), current);
  }
}

TEST_F(MapPageTest, LockedNodesAndPlacesOpenNothingAndSaySo) {
  Open(1, 1);
  for (const char* locked : {"L2", "Place2", "L3", "Place3", "L6"}) {
    SoundsPlayed().clear();
    RunFor(4);  // The line before has ended.
    Tap(Named(locked));
    EXPECT_EQ(TimesPlayed("UI/Error"), 1) << locked;
    EXPECT_EQ(TimesPlayed("Vo/map/locked"), 1) << locked;
  }
  EXPECT_EQ(TimesPlayed("UI/level_choose"), 0);
  EXPECT_FALSE(Loading::current);
  EXPECT_TRUE(Level(1)->ripples->IsPlaying());

  // Tapped again and again, it shakes once at a time and comes to rest straight, and speaks over nothing.
  RunFor(4);
  SoundsPlayed().clear();
  // Five quick taps give one spoken line, since a line still playing is not started again. The
  // shake must not add up either, or the node would end up tilted.
  for (int tap = 0; tap < 5; ++tap) Tap(Named("L2"));
  EXPECT_EQ(TimesPlayed("Vo/map/locked"), 1);
  RunFor(1);
  EXPECT_NEAR(Level(2)->node()->LocalAngles().z, 0, 1e-3f);

  Tap(Named("L1"));
  EXPECT_EQ(TimesPlayed("UI/level_choose"), 1) << "an open one still opens";
}

TEST_F(MapPageTest, ItSaysWhatToDoAndRemindsAChildWhoWaitsButNotOneWhoHasChosen) {
  Open(2, 1);
  EXPECT_EQ(TimesPlayed("Vo/map/choose"), 1) << "said as the map is shown";
  // One prompt on opening and two reminders make three in a minute, after which only the nudge
  // sound goes on.
  RunFor(60);
  EXPECT_EQ(TimesPlayed("Vo/map/choose"), 3) << "said twice more, and no more";
  EXPECT_GE(TimesPlayed("UI/nudge"), 3) << "and then a soft sound";

  DefineScene("Level2", "children: []");
  Tap(Level(2));
  // Cleared after the choice, so whatever is counted next was played while the traveller was on
  // his way or later.
  SoundsPlayed().clear();
  RunFor(20);
  EXPECT_EQ(TimesPlayed("Vo/map/choose") + TimesPlayed("UI/nudge"), 0);
}

TEST_F(MapPageTest, EachShellAndEachPlaceChoosesItsOwnLevel) {
  for (int level = 1; level <= 6; ++level) {
    for (const std::string kind : {"L", "Place"}) {
      Restart();
      // The traveller already stands at the level being chosen, so loading can start in the same
      // moment as the tap.
      Open(6, level);
      Tap(Named(kind + std::to_string(level)));
      EXPECT_EQ(Looks().find('!'), level - 1u) << kind << level;
      EXPECT_TRUE(Loading::current) << "there is no walk";
    }
  }
}

TEST_F(MapPageTest, TheTravellerWalksTheRoadAndOnlyTheFirstChoiceCounts) {
  // Both directions pass over one node on the way: from 2 to 4 the midpoint is 3, from 3 to 1 it
  // is 2. Meeting him there shows that he follows the road node by node.
  for (const auto [from, to] : {std::pair(2, 4), std::pair(3, 1)}) {
    Restart();
    Open(4, from);
    const std::string scene = "Level" + std::to_string(to);
    DefineScene(scene, "children: []");
    Tap(Level(to));
    // A second choice during the walk must change neither the goal nor the scene that is loaded.
    Tap(Level(from));
    EXPECT_TRUE(RunUntil([&] { return StandsAt((from + to) / 2); }, 1.5f));
    EXPECT_FALSE(Loading::current);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Loading::current); }, 1.5f));
    EXPECT_TRUE(StandsAt(to, 0.01f));
    EXPECT_EQ(Looks(), to == 4 ? "ooo!--" : "!ooo--");
    EXPECT_TRUE(RunUntil([&] { return Scenes::ActiveName() == scene; }));
    // After the restart the setting comes from storage, so the choice was saved and not just
    // remembered.
    Restart();
    EXPECT_EQ(Settings::GetInt("CurrentLv"), to);
  }
}

TEST_F(MapPageTest, AMapLeftWaitingPointsAtTheNewestLevel) {
  Open(3, 1);
  DefineScene("Level3", "children: []");
  const Ref<Node> hand = Named("HandClickTip");
  // With the wait in Open, the hand is still hidden after 4.2 seconds and must show within four
  // more. It points at level 3, the newest one, although the traveller is at level 1.
  RunFor(2);
  EXPECT_FALSE(hand->IsActive());
  ASSERT_TRUE(RunUntil([&] { return hand->IsActive(); }, 4));
  EXPECT_TRUE(Near(Vec2(hand->Position()), Vec2(Level(3)->Anchor()->Position()), 1.5f));
  Tap(Level(3));
  EXPECT_FALSE(hand->IsActive());
}

TEST_F(MapPageTest, AWonNodeOpensAfterTheOthersAndOnlyOnce) {
  (*BasePageManager::sharedData)[GamePageManager::kUnlockedMap] = 3;
  // Open would run past the moment of interest, so the page is started by hand: at 1.2 s the won
  // node is grey under its mist, at 2.7 s it is open and clear.
  StoreProgress(3, 2);
  StartIn("MapPage");
  RunFor(1.2f);
  EXPECT_EQ(Looks(), "oTg---");
  EXPECT_EQ(Level(3)->mist->color.a, 1);
  RunFor(1.5f);
  EXPECT_EQ(Looks(), "oTo---");
  EXPECT_EQ(Level(3)->mist->color.a, 0);
  EXPECT_EQ(TimesPlayed("UI/shiny"), 1);
  // The entry is used up, so a later visit to the map does not repeat the opening.
  EXPECT_TRUE(BasePageManager::sharedData->empty());
}

TEST_F(MapPageTest, ANodeWonBeforeAResetStaysLocked) {
  (*BasePageManager::sharedData)[GamePageManager::kUnlockedMap] = 3;
  // Only level 1 is unlocked now, so the entry for level 3 opens nothing, but it is still removed.
  Open(1, 1);
  EXPECT_EQ(Looks(), "T-----");
  EXPECT_TRUE(BasePageManager::sharedData->empty());
}

TEST_F(MapPageTest, ItAsksForARatingAfterEveryThirdLevelUntilOneIsGiven) {
  // Counts of 3 and 6 bring up the popup, while 0, 2 and 4 do not. A rating already given silences
  // it even at 3.
  const std::tuple<int, bool, bool> cases[] = {{0, false, false}, {2, false, false}, {3, false, true},
                                               {4, false, false}, {6, false, true},  {3, true, false}};
  for (const auto& [finished, rated, asks] : cases) {
    Restart();
    Settings::SetInt("lv_complete_count", finished);
    Settings::SetInt("rate_us", rated);
    Open(1, 1);
    EXPECT_EQ(static_cast<bool>(Node::FindByName("RateUsPopUp")), asks) << finished;
    Tap(Named("Place1"));
    EXPECT_EQ(static_cast<bool>(Loading::current), !asks) << "the popup keeps touches from the map";
  }
}

TEST_F(MapPageTest, AChildWhoWaitsIsToldWhereToGoTwiceAndThenNudgedButNotWhileTheRatingAsks) {
  const auto heard = [this](std::string_view sound) { return std::ranges::count(SoundsPlayed(), sound); };
  Open(2, 1);
  // The prompt from the opening is dropped here, which leaves the two reminders to count.
  SoundsPlayed().clear();
  RunFor(40);
  EXPECT_EQ(heard("Vo/map/choose"), 2);
  EXPECT_GE(heard("UI/nudge"), 2);

  Restart();
  Settings::SetInt("lv_complete_count", 3);
  Open(2, 1);
  ASSERT_TRUE(Node::FindByName("RateUsPopUp"));
  SoundsPlayed().clear();
  RunFor(20);
  EXPECT_EQ(heard("Vo/map/choose") + heard("UI/nudge"), 0);
}

TEST_F(MapPageTest, TheSoundSwitchLastsIntoTheNextRun) {
  Open(2, 1);
  Tap(Named("SoundBtn"));
  EXPECT_EQ(AudioListener::Volume(), 0);

  // Going through the launch shows that the stored switch is applied to the volume again before
  // the map is opened.
  Restart();
  StartIn("Launch");
  ASSERT_TRUE(Reaches("HomePage"));
  EXPECT_EQ(AudioListener::Volume(), 0);
  Loading::Create("MapPage");
  ASSERT_TRUE(Reaches("MapPage"));
  RunFor(1);
  // The toggle being on means that the sound is off.
  EXPECT_TRUE(On<Toggle>("SoundBtn")->IsOn());
  Tap(Named("SoundBtn"));
  EXPECT_EQ(AudioListener::Volume(), 1);
  EXPECT_EQ(Settings::GetInt("audio"), 1);
}

TEST_F(MapPageTest, TheHomeButtonLeadsHome) {
  Open(1, 1);
  Tap(Named("HomeBtn"));
  EXPECT_TRUE(Reaches("HomePage"));
}

TEST_F(MapPageTest, OnlyTheFirstLevelAsksForAnInterstitial) {
  for (const int level : {1, 2}) {
    Restart();
    StoreProgress(2, level);
    StartIn("MapPage", /*demoAds=*/true);
    RunFor(5);
    Tap(Level(level));
    const auto adShows = [] { return static_cast<bool>(Input::Modal()); };
    // The wait must run out for level 2 and find a modal advert for level 1, so one comparison
    // covers both.
    EXPECT_EQ(RunUntil(adShows, 5.2f), level == 1);
  }
}

}  // namespace
}  // namespace tavi
