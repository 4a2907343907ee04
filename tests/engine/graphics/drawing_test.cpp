/*
 * Builds small scenes from YAML, renders them and samples the colour of chosen pixels. Show clears
 * the former scene and returns a picture of the new one; effects or shader values set after that
 * need a further Screenshot. One world unit covers 100 pixels, the size of the fixture's squares
 * at scale 1, so pixel offsets from the centre convert directly into world positions.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite_renderer.h"
#include "graphics_test.h"

namespace tavi {
namespace {

// Replaces the effects it is handed with given as a whole, so a test can put a fade, a clip or a
// mask on a node.
struct Effects final : DrawModifier {
  void Modify(DrawEffects& effects) const override { effects = given; }
  DrawEffects given;
};

class DrawingTest : public GraphicsTest {
 protected:
  // The former scene has to go at once, or its nodes would be in this picture too.
  Snapshot Show(const std::string& children) {
    DestroyNow(shown_);
    shown_ = MakeAll(children);
    return Screenshot();
  }
  static void Apply(std::string_view node, DrawEffects effects) { Named(node)->GetOrAdd<Effects>()->given = effects; }
  // The node's own drawable is the mask, so its picture cuts what lies under it in the tree.
  static void MakeMask(std::string_view node) { Apply(node, {.mask = On<Drawable>(node).Get(), .hideMask = true}); }

 private:
  Ref<Node> shown_;
};

TEST_F(DrawingTest, GreenEndsUpOnTop) {
  // Under a canvas these are sprite renderers too, scaled back up to world size.
  const auto big = [](const std::string& sprite, const std::string& more = "") {
    return "{scale: 100, SpriteRenderer: {sprite: " + sprite + "}" + more + "}";
  };
  // The first cases set a sort key against the next weaker one. In rising strength these are a
  // later place in the hierarchy, a smaller z, a higher sortingOrder and the sorting layer. In
  // "order over z" green lies further back at z 5, yet its order 0 beats the red's -1. The batch
  // case has red between two greens: joined into one draw, the second green would end up under the
  // red.
  const std::pair<const char*, std::string> cases[] = {
      {"hierarchy", "{sprite: red}, {sprite: green}"},
      {"child over parent", "{sprite: red, children: [{sprite: green}]}"},
      {"z over hierarchy", "{sprite: green, z: -1}, {sprite: red}, {sprite: blue, z: 1}"},
      {"order over z", "{sprite: green, z: 5}, {sprite: red, SpriteRenderer: {sortingOrder: -1}}"},
      {"layer over order",
       "{sprite: green, SpriteRenderer: {sortingLayer: Foreground}}, {sprite: red, SpriteRenderer: {sortingOrder: 9}}"},
      {"a group is one item", "{SortGroup: {}, children: [{sprite: red, z: -5}]}, {sprite: green}"},
      {"a group sorts inside", "{SortGroup: {}, children: [{sprite: green, z: -1}, {sprite: red}]}"},
      {"a canvas ignores z", "{Canvas: {}, children: [" + big("red", ", z: -1") + "," + big("green", ", z: -50") + "," +
                                 big("red", ", active: false") + "]}"},
      {"a canvas keeps to hierarchy", "{Canvas: {}, children: [" + big("red", ", z: -1") + "," + big("green") + "]}"},
      {"a canvas is one item", "{Canvas: {sortingOrder: 1}, children: [" + big("green") + "]}, {sprite: red, z: -5}"},
      {"a group on a canvas",
       "{Canvas: {}, children: [{SortGroup: {}, children: [" + big("green", ", z: -1") + "," + big("red") + "]}]}"},
      {"a nested canvas stays in place",
       "{Canvas: {}, children: [{Canvas: {sortingOrder: 5}, children: [" + big("red") + "]}," + big("green") + "]}"},
      {"unless it overrides", "{Canvas: {}, children: [{Canvas: {sortingOrder: 5, overrideSorting: true}, children: [" +
                                  big("green") + "]}," + big("red") + "]}"},
      {"scale 0", "{sprite: green}, {scale: [0, 1], children: [{sprite: red}]}"},
      {"z scale and a half turn hide nothing",
       "{sprite: red}, {sprite: green, scale: [1, 1, 0], rotation: [0, 180, 0]}"},
      {"disabled", "{sprite: green}, {sprite: red, SpriteRenderer: {enabled: false}}"},
      {"the near plane", "{sprite: green}, {sprite: red, z: -9.9}"},
      {"the far plane", "{sprite: green}, {Canvas: {sortingOrder: 1}, z: 2000, children: [" + big("red") + "]}"},
      {"a backdrop", "{sprite: red}, {sprite: blue, scale: 20}, {sprite: green}"},
      {"a batch is not joined across an overlap", "{sprite: green, position: [2, 0]}, {sprite: red}, {sprite: green}"},
      {"a mesh",
       "{MeshRenderer: {texture: green, mesh: {triangles: [0, 1, 2],"
       " vertices: [{uv: 0, position: -1}, {uv: 0, position: [1, -1]}, {uv: 1, position: [0, 1]}]}}}"},
      {"a line", "{position: [3, 3], LineRenderer: {color: '#00ff00', positions: [[-1, -1], [1, 1]]}}"},
  };
  for (const auto& [rule, children] : cases) EXPECT_TRUE(Show(children).Shows(kCentre, kGreen)) << rule;
}

TEST_F(DrawingTest, BlendsByAlphaAndByNumberedFactors) {
  // Red at alpha 0.5 over blue gives half of both. The factors 5 and 10 give the same mix as no
  // material; a _BlendDst of 1 keeps the blue whole and adds the red.
  const std::pair<std::string, Color> cases[] = {
      {"color: [1, 1, 1, 0.5]", {0.5f, 0, 0.5f, 1}},
      {"color: [9, 9, 9, 9]", kRed},
      {"color: [1, 1, 1, 0.5], material: {_BlendSrc: 5, _BlendDst: 10}", {0.5f, 0, 0.5f, 1}},
      {"material: {_BlendDst: 1}", {1, 0, 1, 1}},
      {"material: {_BlendSrc: 2}", Color::Black()},
  };
  for (const auto& [fields, color] : cases) {
    EXPECT_TRUE(Show("{sprite: blue}, {sprite: red, SpriteRenderer: {" + fields + "}}").Shows(kCentre, color))
        << fields;
  }
}

TEST_F(DrawingTest, GroupsFadeAndClipWhatIsUnderThem) {
  Show("{sprite: blue, scale: 4}, {name: Outer, children: [{name: Inner, children: [{sprite: corner, scale: 2}]}]}");
  // Outer cuts at x = -0.5 and Inner at y = 0.5, while the corner's white covers x -1 to 0 and y 0
  // to 1. That leaves a square of 50 pixels up and left of the centre. The alphas multiply to
  // 0.25, so white over blue gives {0.25, 0.25, 1}. Of the bare points, two are clipped and two
  // fall on the picture's transparent part.
  Apply("Outer", {.alpha = 0.5f, .clip = Rect{-0.5f, -9, 9, 18}});
  Apply("Inner", {.alpha = 0.5f, .clip = Rect{-9, -9, 18, 9.5f}});
  const Snapshot shot = Screenshot();
  EXPECT_TRUE(shot.Shows(kCentre + Vec2(-5, 5), {0.25f, 0.25f, 1, 1}));
  for (const Vec2& bare : {Vec2(-55, 5), Vec2(-5, 55), Vec2(5, 5), Vec2(-5, -5)}) {
    EXPECT_TRUE(shot.Shows(kCentre + bare, kBlue));
  }
}

TEST_F(DrawingTest, PictureMasksNestAndFollowOneAnother) {
  Show(R"({sprite: blue, scale: 7},
    {name: Outer, sprite: corner, scale: 2, children: [
      {sprite: red},
      {name: Inner, sprite: white, position: [0, 0.5], scale: [1, 0.4], children: [{sprite: green, scale: 9}]}]},
    {name: Next, sprite: corner, position: [2, 0], children: [{sprite: red, scale: 9}]})");
  for (const char* name : {"Outer", "Inner", "Next"}) MakeMask(name);
  const Snapshot shot = Screenshot();
  // Outer lets through x -100 to 0 and y 0 to 100. Inner, scaled by its parent too, spans y 60 to
  // 140. Green is left where both agree, so it shows at y 80 but not at 120. Next lies outside
  // Outer, so its red shows that Outer's mask has ended by then.
  const std::pair<Vec2, Color> expected[] = {{{-50, 30}, kRed}, {{50, 30}, kBlue},   {{-50, 80}, kGreen},
                                             {{50, 80}, kBlue}, {{-50, 120}, kBlue}, {{175, 25}, kRed},
                                             {{225, 25}, kBlue}};
  for (const auto& [offset, color] : expected) EXPECT_TRUE(shot.Shows(kCentre + offset, color));
}

TEST_F(DrawingTest, ShadersTakeNamedPropertiesFromASharedMaterial) {
  // _Unset is given no texture, and the green expected below needs it to read as white.
  DefineText("window.frag", R"(uniform vec4 _Window, _Color; uniform sampler2D _MaskTex, _Unset;
    vec4 Shade() {
      if (vWorld.x < _Window.x) discard;
      return _Color * texture2D(_Image, vUv) * texture2D(_MaskTex, vUv) * texture2D(_Unset, vUv);
    })");
  Show(R"({sprite: blue, scale: 7}, {name: Sharer, sprite: white, SpriteRenderer: {material: Owner}},
    {name: Owner, sprite: white, position: [2, 0],
     SpriteRenderer: {material: {shader: window.frag, _Color: "#00ff00", _MaskTex: corner}}})");
  // Set on Owner but sampled on Sharer, which uses the same material and no copy. The window
  // begins at x = -0.25: 10 pixels left of the centre is -0.1 and drawn, 40 is -0.4 and discarded.
  On<Drawable>("Owner")->material->SetVector("_Window", {-0.25f, 0, 0, 0});
  const Snapshot shot = Screenshot();
  EXPECT_TRUE(shot.Shows(kCentre + Vec2(-10, 25), kGreen));
  EXPECT_TRUE(shot.Shows(kCentre + Vec2(-40, 25), kBlue));
  EXPECT_TRUE(shot.Shows(kCentre + Vec2(-10, -25), kBlue));
}

TEST_F(DrawingTest, BadDataIsAnErrorAndNoCrash) {
  DefineText("broken.frag", "vec4 Shade() { return nonsense; }");
  EXPECT_TRUE(
      Show("{sprite: blue}, {sprite: red, SpriteRenderer: {material: {shader: broken.frag}}}").Shows(kCentre, kBlue));
  EXPECT_TRUE(Logged("broken.frag does not compile"));
  Show("{MeshRenderer: {mesh: {triangles: [0, 1, 2]}}}");
  EXPECT_TRUE(Logged("missing vertex"));
  EXPECT_FALSE(Make("sprite: mauve"));
  EXPECT_TRUE(Logged("unknown sprite \"mauve\""));
}

TEST_F(DrawingTest, ACameraRendersItsLayersOnDemand) {
  Show(R"({sprite: red, scale: 3, children: [{sprite: green, layer: 9, scale: 0.2}]},
          {name: Eye, position: [1, 0, -10], Camera: {}})");
  const Ref<Camera> camera = On<Camera>("Eye");
  // The mask goes by a node's own layer: the red parent is left out while its child on layer 9 is
  // drawn.
  camera->cullingMask = LayerMask::Only(9);
  const RenderTexturePtr film = RenderTexture::Create(768, 1152);
  camera->Render(*film);

  // The film's centre is (384, 576). The camera stands one unit to the right, so the world's
  // origin falls 100 pixels left of that, at 284; z is its distance from the camera.
  const Vec3 point = camera->WorldToScreen({0, 0, 0});
  EXPECT_TRUE(Near(point, {284, 576, 10}));
  EXPECT_TRUE(Near(camera->ScreenToWorld(point), {0, 0, 0}));
  const Snapshot cut(film->ReadPixels(Rect::Around(point, {100, 100})));
  EXPECT_TRUE(cut.Shows({50, 50}, kGreen));
  EXPECT_TRUE(cut.Shows({5, 50}, Color::Clear()));
  EXPECT_NE(Camera::Main(), camera);
}

TEST_F(DrawingTest, TexturesThatAlternateWithoutOverlapShareBatches) {
  for (int cell = 0; cell < 60; ++cell) {
    const Vec3 place(cell % 6 - 3, cell / 6 - 5, 0);
    for (const char* sprite : {"red", "corner", "green"}) {
      Make(std::string("{scale: 0.9, sprite: ") + sprite + "}")->SetPosition(place);
    }
  }
  DrawList list;
  list.Build(Camera::MainView());
  // Squares of 0.9 on a grid of 1 do not touch their neighbours, but the three in a cell overlap.
  // The 180 sprites can go as 60 reds, then 60 corners, then 60 greens, with the order in each
  // cell kept.
  EXPECT_EQ(list.DrawCallCount(), 3);

  Make("{sprite: blue, scale: 20}");
  list.Build(Camera::MainView());
  // An opaque picture over the whole view makes those under it needless, and with nothing to mix
  // with, it can simply replace.
  ASSERT_EQ(list.DrawCallCount(), 1);
  EXPECT_EQ(list.Batches().front().style.blend, Blend::Replace());
  EXPECT_FALSE(Texture::Find("red")->IsLoaded());
}

TEST_F(DrawingTest, FinePatternsShrinkToAnEvenTone) {
  Pixels stripes(256, 256, {0, 0, 0, 255});
  for (int y = 0; y < 256; y += 2) std::fill_n(&stripes.At(0, y), 256, Rgba{255, 255, 255, 255});
  DefineSprite("stripes", stripes);
  const Snapshot shot = Show("{sprite: stripes, scale: 0.41}");
  // At scale 0.41 a screen pixel takes in about 2.4 rows, so picking single rows would give light
  // and dark bands. Ten rows in turn must show the mean.
  for (int y = 0; y < 10; ++y) EXPECT_TRUE(shot.Shows(kCentre + Vec2(0, y), {0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace
}  // namespace tavi
