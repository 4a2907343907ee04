/*
 * Checks the resource manager and the components that show what it loads. Raw files are written
 * into the asset index in memory, and pictures are told apart by their width, so a size check
 * reveals which file was used. Loads finish some steps after the request, so tests step the game
 * before they look. Failures matter as much as successes: a missing or broken file must still let
 * groups, pages and loaders come to an end.
 */
#include "engine/assets/assets.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "frame/pages/base_page_manager.h"
#include "frame/pages/base_view.h"
#include "frame/resources/dynamic_asset.h"
#include "support/game_test.h"

namespace tavi {
namespace {

class Resources : public GameTest {
 protected:
  static std::string Png(int width, int height = 4) { return Pixels(width, height, {255, 0, 0, 255}).EncodePng(); }
  // A raw file needs both parts: the index entry that makes the url known and the bytes stored
  // under the same name.
  static void DefineRaw(const std::string& url, std::string bytes) {
    Assets::EditIndex().rawFiles[url] = {url, url};
    Assets::AddFile(url, std::move(bytes));
  }
  /// Null when the load never calls back.
  ResManager::AssetPtr Load(const std::string& url) {
    ResManager::AssetPtr loaded;
    manager_->LoadAsset(DynamicAsset::CreateAsset(url), {this, [&](ResManager::AssetPtr asset) { loaded = asset; }});
    // The callback writes to the local above, so a test may use just those loads that end within
    // these six steps.
    Step(6);
    return loaded;
  }
  Ref<ResManager> manager_ = ResManager::Instance();
};

TEST_F(Resources, TheReversedFormComesFirstAndThePlainOneIsTheFallback) {
  DefineRaw("both.png", Png(1));
  DefineRaw("both.png.txt", ResManager::ReverseBytes(Png(2)));
  DefineRaw("plain.png", Png(3));
  EXPECT_EQ(Load("both.png")->texture->Width(), 2);
  EXPECT_EQ(Load("plain.png")->sprite->Size().x, 3);
  // Clears the registered both.png, so that the next Load reads a file again and the changed
  // priority can show.
  manager_->DisposeAll(true);
  manager_->priorityLoadEncrypted = false;
  EXPECT_EQ(Load("both.png")->texture->Width(), 1);
}

TEST_F(Resources, ASheetIsCutFromItsTopLeftCorner) {
  DefineRaw("ui.png", Png(64, 256));
  DefineRaw("ui.xml",
            R"(<TextureAtlas><!-- x --><S name="ui/play" x="10" y="20" width="30" height="40"/></TextureAtlas>)");
  // The sheet counts y from the top, the rect from the bottom: 256 - 20 - 40 = 196. The slash in
  // the name becomes an underscore.
  EXPECT_EQ(Load("ui.xml")->sprites.at("ui_play")->rect, (Rect{10, 196, 30, 40}));
}

TEST_F(Resources, WhatCannotBeLoadedIsNotRegisteredButLetsItsGroupFinish) {
  DefineRaw("junk.png", "junk");
  DefineRaw("bad.xml", "<Other/>");
  // A valid picture beside the bad sheet, so the failure has to come from the xml.
  DefineRaw("bad.png", Png(1));
  ResManager::Group group;
  // Seven entries, more than the five that load at once: a failed load that kept its place would
  // stop the group from finishing.
  for (const char* url : {"missing.png", "missing.png", "junk.png", "bad.xml", "", "x", "y"}) {
    EXPECT_FALSE(Load(url)) << url;
    group.push_back(DynamicAsset::CreateAsset(url));
  }
  int finished = 0;
  manager_->LoadGroup({}, {this, [&] { ++finished; }});
  EXPECT_EQ(finished, 1);
  manager_->LoadGroup(group, {this, [&] { ++finished; }});
  RunFor(1);
  EXPECT_EQ(finished, 2);
}

TEST_F(Resources, FiveLoadAtOnceAndOneKeyLoadsOnce) {
  std::vector<ResManager::AssetPtr> loaded;
  for (const std::string url : {"1", "1", "2", "3", "4", "5", "6"}) {
    // The reversed form is tried first, so each load succeeds at its first attempt and the steps
    // can be counted.
    DefineRaw(url + ".txt", ResManager::ReverseBytes(Png(1)));
    manager_->LoadAsset(DynamicAsset::CreateAsset(url), {this, [&](auto asset) { loaded.push_back(asset); }});
  }
  Step();
  EXPECT_EQ(loaded.size(), 5u);
  Step();
  ASSERT_EQ(loaded.size(), 7u);
  // The first step serves 1, 2, 3, 4 and 5. The second request for 1 takes no place of its own and
  // is answered in the next step with the same asset, ahead of 6.
  EXPECT_EQ(loaded[5], loaded[0]);
}

TEST_F(Resources, ALateLoadIsIgnoredAndDisposalSparesOtherViewers) {
  // Without a reversed form this needs a second attempt, so it comes in after quick.png has been
  // asked for.
  DefineRaw("slow.png", Png(1));
  DefineRaw("quick.png.txt", ResManager::ReverseBytes(Png(2)));
  const char* viewer = "{SpriteRenderer: {}, DynamicAsset: {url: slow.png, autoDisposeAsset: true}}";
  const Ref<DynamicAsset> fickle = Make(viewer)->Get<DynamicAsset>(), gone = Make(viewer)->Get<DynamicAsset>();
  fickle->LoadSprite();
  gone->LoadSprite();
  fickle->SetUrl("quick.png");
  DestroyNow(gone);
  Step(5);
  EXPECT_EQ(fickle->Get<SpriteRenderer>()->sprite->Size().x, 2);

  const Ref<DynamicAsset> other = Make(viewer)->Get<DynamicAsset>();
  other->SetUrl("quick.png");
  // The autoDisposeAsset flag makes fickle take the asset out of the manager as it goes, yet other
  // can still show the picture it already holds.
  DestroyNow(fickle);
  other->ShowSprite();
  EXPECT_EQ(other->Get<SpriteRenderer>()->sprite->Size().x, 2);
  EXPECT_FALSE(manager_->GetAsset("quick.png", ResManager::AssetPath::RawAssets));
}

TEST_F(Resources, APageFinishesPreloadingWhateverIsMissingAndOnlyCachedPicturesOutlastIt) {
  DefineRaw("a.png", Png(5));
  const Ref<BasePageManager> page = Make(R"(
BasePageManager:
  preLoadTextures: [{path: a.png}, {path: lost.png}, {path: ui/buttons, folder: Resources, type: Sprites, cache: true},
                    {path: ui/nothing, folder: Resources, type: Sprites}]
  dynamicAssets: [shown, empty]
children:
  - {name: shown, Image: {}, DynamicAsset: {url: a.png}}
  - {name: empty, Image: {}, DynamicAsset: {}})")
                                        ->Get<BasePageManager>();
  page->StartPreLoad();
  EXPECT_TRUE(RunUntil([&] { return page->preLoaded(); }, 1));
  EXPECT_TRUE(Logged("lost.png"));
  EXPECT_EQ(On<Image>("shown")->GetSprite()->Size().x, 5);
  EXPECT_TRUE(BasePageManager::loadedSprite->at("a.png"));
  DestroyNow(page);
  EXPECT_TRUE(BasePageManager::loadedSprite->empty());
  // Each sprite of a folder entry is stored under path and name, and cache: true puts it in the
  // map that outlives the page.
  EXPECT_TRUE(BasePageManager::cachedSprite->at("ui/buttons/home"));
}

TEST_F(Resources, TheLoadersShowWhatTheyFetchAndReportWhatTheyCannot) {
  DefineRaw("a.png", Png(5));
  const Ref<Node> node = Make("{BaseView: {}, SpriteRenderer: {}, children: [{name: image, Image: {}}]}");
  const Ref<BaseView> view = node->Get<BaseView>();
  view->Start(SpriteLoader::LoadTexture(SpriteLoader::ResourceType::RawAssets, "a.png", node, {}));
  view->Start(BaseView::LoadSpriteAndReplace("a.png", On<Image>("image")));
  Step();
  EXPECT_TRUE(node->Get<SpriteRenderer>()->sprite);
  EXPECT_TRUE(Near(Named("image")->Size(), {5, 4}));

  // Tells three outcomes apart: never called, called with null and called with a texture. A failed
  // load must call back with null, and it also clears the sprite shown before.
  std::optional<TexturePtr> reported;
  view->Start(BaseView::LoadSpriteAndReplace("lost.png", node->Get<SpriteRenderer>(),
                                             {this, [&](TexturePtr texture) { reported = texture; }}));
  Step();
  EXPECT_TRUE(reported && !*reported && !node->Get<SpriteRenderer>()->sprite);
}

}  // namespace
}  // namespace tavi
