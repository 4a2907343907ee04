/*
 * Lathers and rinses four corner slots with canvas tools and with sprites, and checks blob counts,
 * progress and completion. A rub is a path from the tool's home through the listed points, so the
 * corners it touches depend on where the tool starts. Soap fills slots in a shared container, and
 * a cleaner empties the slots of the soap it names, so the soap has to work first.
 */
#include "tools/foam/foam_clean_tool.h"
#include "tools/foam/sprite_foam_tools.h"
#include "tools/paint_test.h"

namespace tavi {
namespace {

// Measured from the middle of the screen. Soap starts at (-200, 50), so going to (80, 50) already
// crosses both top corners; the longer path then drops down and returns along the bottom.
const std::vector<Vec2> kTopRow{{80, 50}}, kBothRows{{80, 50}, {80, -50}, {-80, -50}};

class FoamTest : public PaintTest {
 protected:
  /// Soap that lathers the four corners, and another tool beside it.
  Ref<FoamMaker> OpenBath(const std::string& soap, const std::string& other) {
    // The scale of 100 puts slots at 0.5 on the canvas at 50.
    Open("{Canvas: {}, children: [{name: Foam, scale: 100}, {name: Soap, position: [-200, 50], " + soap +
         "}, {name: Other, position: [200, 50], " + other + "}]}");
    Note(On<FoamMaker>("Soap")->onAddComplete, "lathered");
    return On<FoamMaker>("Soap");
  }
  static int Blobs() { return Named("Foam")->ChildCount(); }

  // Three of the four slots are enough to complete.
  const std::string kSoap =
      "use: LatherTool, FoamTool: {checkData: corners, foamAddContainer: Foam, addFoamCompleteRate: 0.75}";
};

TEST_F(FoamTest, SoapFillsEachSlotOnceAndCompletesOnce) {
  const Ref<FoamMaker> soap = OpenBath(kSoap, "");
  Rub("Soap", {{80, 50}, {-80, 50}});
  EXPECT_EQ(Blobs(), 2);
  // Progress is measured against the completing share: half the slots out of 0.75 gives about
  // 0.67.
  EXPECT_NEAR(progress_["Soap"], 0.5f / 0.75f, 1e-4f);
  EXPECT_TRUE(Near(soap->OpenSlots().at(0), {-0.5f, -0.5f}));
  EXPECT_TRUE(Near(soap->FoamedSlots().at(1), {0.5f, 0.5f}));
  const Ref<Node> blob = Named("Foam")->Child(1);
  EXPECT_TRUE(Near(blob->LocalPosition(), {0.5f, 0.5f, -0.02f}, 0.15f));
  const float size = blob->LocalScale().x;
  RunFor(0.3f);
  EXPECT_NE(blob->LocalScale().x, size) << "it pulses";
  EXPECT_THAT(notes_, IsEmpty());

  Rub("Soap", kBothRows);
  EXPECT_EQ(Blobs(), 4);
  EXPECT_THAT(notes_, ElementsAre("lathered"));
  soap->ResetStatus();
  RunFor(0.3f);
  EXPECT_EQ(Blobs(), 0);
  Rub("Soap", kBothRows);
  // Foam can be laid again after a reset, but completion is not reported a second time.
  EXPECT_EQ(notes_.size(), 1u);
}

TEST_F(FoamTest, CompletionCutsOneMoveShort) {
  const Ref<FoamMaker> soap = OpenBath(kSoap, "");
  // Widens the reach so that one move covers all four slots. The third reaches 0.75 and completes,
  // and the fourth is left open.
  soap->checkData->gridSize.x = 100;
  soap->AddFoam({0, 0, 0});
  EXPECT_EQ(soap->foamCount(), 3);
}

TEST_F(FoamTest, TheShowerTakesTheLastBlobsAwayByItself) {
  // Inactive at first, so that it wakes when there is already foam to count.
  OpenBath(kSoap, "use: RinseTool, active: false, FoamCleanTool: {foamTools: [Soap], deviation: 1}");
  Rub("Soap", kBothRows);
  Notes();
  Named("Other")->SetActive(true);
  Note(On<FoamCleanTool>("Other")->onCleanComplete, "clean");
  Messenger::AddListener(kHideProgress, this, [this] { notes_.push_back("hide"); });
  Rub("Other", {{-80, 50}});
  EXPECT_EQ(progress_["Other"], 0.5f);
  EXPECT_EQ(Blobs(), 2);
  // Stops at x 80, which reaches the right corner but not the left one. One blob is left, within
  // the deviation of 1, and goes without being touched.
  Rub("Other", {{200, -50}, {80, -50}});
  EXPECT_EQ(Blobs(), 0);
  EXPECT_THAT(notes_, ElementsAre("hide", "clean"));
}

TEST_F(FoamTest, AShowerThatCountedNoFoamSendsNoProgressButStillCompletes) {
  OpenBath(kSoap, "use: RinseTool, FoamCleanTool: {foamTools: [Soap], deviation: 0}");
  Note(On<FoamCleanTool>("Other")->onCleanComplete, "clean");
  // With no foam on the slots there is nothing to finish, so not even completion is reported.
  Rub("Other", {{-80, 50}});
  EXPECT_THAT(notes_, IsEmpty());
  Rub("Soap", kTopRow);
  Rub("Other", {{-80, 50}});
  EXPECT_THAT(notes_, ElementsAre("clean"));
  // It woke before there was any foam, so it has no total to measure progress by.
  EXPECT_FALSE(progress_.contains("Other"));
}

TEST_F(FoamTest, AGroupCleanerWaitsForTheVeryLastBlob) {
  OpenBath(kSoap, "use: SceneTool, FoamCleanGroupTool: {foamTools: [Soap]}");
  Note(On<FoamCleaner>("Other")->onCleanComplete, "clean");
  Rub("Soap", kTopRow);
  // Takes one of the two blobs; without a deviation the other has to be rubbed off too.
  Rub("Other", {{50, 50}});
  EXPECT_THAT(notes_, IsEmpty());
  Rub("Other", {{-80, 50}});
  EXPECT_THAT(notes_, ElementsAre("clean"));
}

TEST_F(FoamTest, AGroupMakersFoamLiesStillAndCanOutlastAReset) {
  const Ref<FoamMaker> soap = OpenBath(R"(use: SceneTool, FoamGroupTool: {checkData: corners, foamAddContainer: Foam,
      foamTemplate: FoamBlob, randomScale: 0, keepStatus: true})",
                                       "");
  Rub("Soap", kBothRows);
  soap->ResetStatus();
  RunFor(0.4f);
  // A fourth child still exists, so the reset kept the foam, and its scale is exactly 1 because
  // nothing varies or pulses.
  EXPECT_TRUE(Near(Named("Foam")->Child(3)->LocalScale(), Vec3(1)));
  EXPECT_THAT(notes_, ElementsAre("lathered"));
  EXPECT_THAT(progress_, IsEmpty());
}

TEST_F(FoamTest, SpritesLatherAndRinseAndReportWhenTheyAreHome) {
  Open(R"(
    children:
      - {name: Foam}
      - {name: Soap, use: DraggableSprite, sprite: pen, position: [-2, 0.5], SpriteFoamTool: {checkData: corners,
         foamAddContainer: Foam, foamTemplate: FoamBlob, dragingToolSoundPath: hum, used: green}}
      - {name: Shower, use: DraggableSprite, sprite: pen, position: [2, -0.5],
         SpriteFoamCleanTool: {foamTool: Soap, maxY: 0.5}})");
  const auto soap = On<SpriteFoamTool>("Soap");
  const auto shower = On<SpriteFoamCleanTool>("Shower");
  float progress = 0;
  soap->onProgress = {this, [&](float value) { progress = value; }};
  soap->onComplete = {this, [this] { notes_.push_back("lathered"); }};
  shower->onComplete = {this, [this] { notes_.push_back("clean"); }};

  Press(soap);
  Trace(kTopRow);
  EXPECT_NEAR(progress, 0.6f, 1e-4f);
  EXPECT_EQ(soap->Get<SpriteRenderer>()->sprite->name, "green");
  Trace(kBothRows);
  // The hum ends with the completion, although the finger is still down.
  EXPECT_FALSE(Humming());
  Release();
  RunFor(0.6f);
  Rub("Soap", kTopRow);
  // Reported only once the soap is home, and not again after another rub.
  EXPECT_THAT(notes_, ElementsAre("lathered"));
  EXPECT_EQ(soap->Get<SpriteRenderer>()->sprite->name, "pen");

  Rub("Shower", {{-80, -50}});
  // This arrives through the soap's own progress callback, as the shower is given none here: two
  // of four blobs are left.
  EXPECT_EQ(progress, 0.5f);
  Rub("Shower", {{200, 300}, {-80, 300}});
  EXPECT_THAT(notes_, ElementsAre("lathered", "clean")) << "the shower is held down at the top row";
  EXPECT_EQ(Blobs(), 0);
  EXPECT_FALSE(shower->Get<Collider>());

  // Makes the finished soap usable again with all slots open.
  soap->Init(soap->checkData);
  Press(soap);
  Trace(kTopRow);
  EXPECT_EQ(soap->foamCount(), 2);
  EXPECT_TRUE(Humming());
  // Destroyed while held, so the sound has to stop without a release.
  DestroyNow(soap);
  EXPECT_FALSE(Humming());
}

}  // namespace
}  // namespace tavi
