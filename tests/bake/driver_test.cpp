/*
 * Checks the bake as a whole: which sources become which resources, what is made again after a
 * change, and how failures are told. Errors are gathered, so one message can name several files,
 * each with its place. A failed bake must leave the assets as they were, and files no longer
 * needed go with the next good one.
 */
#include <set>

#include "bake/bake_test.h"

namespace tavi::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsSupersetOf;

class DriverTest : public BakeTest {
 protected:
  // Takes the folder's own entries as a set, so two listings compare equal whatever order the file
  // system gives.
  std::set<fs::path> Files() const { return {fs::directory_iterator(assets), {}}; }
};

TEST_F(DriverTest, CopiesPlainSourcesUnderTheirNames) {
  Write("pages/Home.scene.yaml", "- name: Home");
  Write("Tool.template.yaml", "name: Tool");
  Write("chat.csv", "a,b");
  Write("shaders/paint.frag", "void main() {}");
  Bake();
  // Scenes, templates and texts lose their folder and ending, while a shader keeps both. The two
  // Andika names come without a source written here, hence a superset.
  EXPECT_THAT(ResourceNames(manifest),
              IsSupersetOf({"Home", "Tool", "chat", "shaders/paint.frag", "Andika", "Andika-Bold"}));
  EXPECT_EQ(Asset(manifest.texts.at("chat").file), "a,b");
  EXPECT_EQ(manifest.scenes.at("Home").source, "content/pages/Home.scene.yaml");
}

TEST_F(DriverTest, WhatNoBakerWouldReadIsAnError) {
  Draw("a", R"(<g data-rig="kettle"><rect width="9" height="9"/></g>)");
  // "pot" has no rig either, but "kettle" borrows from it. The misspelt "ketle" on the third line
  // is the one to be reported.
  Write("a.clips.yaml", "pot: {}\nkettle: {like: '#pot'}\nketle: {}");
  Write("b.variants.yaml", "");
  Write("c.voice.yaml", "");
  EXPECT_THAT(Failure(), AllOf(HasSubstr("a.clips.yaml:3: there is no rig \"a#ketle\""),
                               HasSubstr("b.variants.yaml: there is no drawing"),
                               HasSubstr("c.voice.yaml: unknown kind of file")));
}

TEST_F(DriverTest, RemakesOnlyWhatAChangeReaches) {
  const auto palette = [&](const std::string& color) {
    Draw("shared/palette", R"(<linearGradient id="sun"><stop stop-color=")" + color + R"("/></linearGradient>)");
  };
  palette("#ff0");
  Draw("a", R"svg(<rect data-sprite="sunny" width="9" height="9" fill="url(#sun)"/>
                  <rect data-sprite="plain" width="8" height="8"/>)svg");
  Bake();
  // Nothing has changed, so everything comes from the cache.
  EXPECT_EQ(Bake(), 0);
  palette("#f00");
  EXPECT_EQ(Bake(), 3) << "one picture, and its page at both sizes";
  EXPECT_EQ(Pixel("a#sunny"), 0xffff0000);
}

TEST_F(DriverTest, AFailedBakeLeavesTheAssetsAndTheNextSweepsThem) {
  Write("old.csv", "old");
  Bake();
  const fs::path old = assets / manifest.texts.at("old").file;
  const std::set<fs::path> before = Files();
  // One source goes and another comes before the failure, so a bake that wrote or swept too early
  // would change the listing.
  fs::remove(folder / "content/old.csv");
  Write("new.csv", "new");
  Write("bad.svg", "<svg>");
  EXPECT_THROW(Bake(), std::runtime_error);
  EXPECT_EQ(Files(), before);
  // Read from the assets again, because the manifest member is not renewed by a bake that throws.
  EXPECT_TRUE(ReadManifest(assets).texts.contains("old"));

  fs::remove(folder / "content/bad.svg");
  Bake();
  EXPECT_FALSE(fs::exists(old));
  EXPECT_EQ(Asset(manifest.texts.at("new").file), "new");
}

TEST_F(DriverTest, BadDrawingsAreNamedByFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<g></rect>", "mismatch"},
      {R"(<g data-sprit="x"/>)", "unknown data-sprit"},
      {R"(<g data-sprite="x"/>)", "draws nothing"},
      {R"svg(<rect data-sprite="x" width="5" height="5" fill="url(#lost)"/>)svg", "#lost"},
      {R"(<use href="nowhere#x"/>)", "no drawing \"nowhere\""},
      {R"(<g id="x"><use href="#x"/></g>)", "uses itself"},
      {R"svg(<g transform="turn(3)"/>)svg", "bad transform"},
      {R"(<rect data-sprite="x" width="5" height="5" fill="#ffd95e1"/>)", "fill=\"#ffd95e1\" is no colour"},
      {R"(<stop stop-color="#12345g"/>)", "stop-color=\"#12345g\" is no colour"},
      {R"(<circle data-sprite="x" r="5" data-pivot="1"/>)", "data-pivot takes 2"},
      {R"(<circle data-sprite="x" r="5" data-density="0.3"/>)", "data-density is 0.5, 1, 1.5 or 2"},
      {R"(<circle data-sprite="first" r="4"/>)", "already taken, at content/a.svg:1"},
      {R"(<g data-rig="r"><g data-bone="b"/><g data-bone="b"/></g>)", "already has a part \"b\""},
      {R"(<g data-rig="r"><g data-slot="s" data-shown="x"/></g>)", "no display \"x\""},
      {R"(<g data-rig="r"><g data-actor="me" data-cast="a#r"/></g>)", "places itself"},
  };
  for (const auto& [shapes, message] : cases) {
    Draw("a", std::string(R"(<circle data-sprite="first" r="5"/>)") + "\n" + shapes);
    EXPECT_THAT(Failure(), AllOf(HasSubstr("content/a.svg:2: "), HasSubstr(message))) << shapes;
  }
}

TEST_F(DriverTest, EveryBadFileIsReportedAtOnce) {
  Write("a.scene.yaml", "a: 1\nb: [\n");
  Draw("b", R"(<circle data-sprite="dot" r="5"><g/></circle>)");
  Write("b.variants.yaml", "dot: [{}]\ndott: [{}]");
  EXPECT_THAT(Failure(), AllOf(HasSubstr("content/a.scene.yaml:3: "), HasSubstr("content/b.variants.yaml:2: ")));
}

}  // namespace
}  // namespace tavi::bake
