/*
 * Plays, interrupts and reshapes a doll made from the shared test rig, and reads the result from
 * its parts. The clip "reach" moves the arm from x 1 to x 2 in one second, or 60 steps, and "sway"
 * keeps it at 0, so ArmX tells which clip is playing and how far it has got. Callbacks append a
 * mark to notes, which shows whether, how often and in what order they ran. Later tests leave the
 * animations for slots, displays, meshes, flips and bones.
 */
#include "frame/Bone2D/armature.h"

#include "engine/assets/assets.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/loader.h"
#include "engine/ui/image.h"
#include "frame/Bone2D/anim_event.h"
#include "frame/Bone2D/armature_mesh.h"
#include "frame/Bone2D/attachments.h"
#include "frame/Bone2D/bone.h"
#include "support/game_test.h"
#include "support/test_rig.h"

namespace tavi::Bone2D {
namespace {

// Its routines raise seen after the await, so the count tells a wait that was completed from one
// that was dropped.
struct Director : Component {
  Routine Watch(Ref<Armature> doll) {
    co_await doll->PlayThrough("reach");
    ++seen;
  }
  Routine KeepUp(Ref<Armature> doll) {
    co_await doll->Sync();
    ++seen;
  }
  int seen = 0;
};

class ArmatureTest : public GameTest {
 protected:
  ArmatureTest() { DefineTestRig(); }
  // With nothing added the text ends in a comma before the brace, which YAML allows in a flow
  // mapping.
  Ref<Armature> Doll(const std::string& more = "") { return Make("{rig: test#doll, " + more + "}")->Get<Armature>(); }
  static float ArmX(Ref<Armature> doll) { return doll->FindPart("arm")->LocalPosition().x; }
  // Binds the callback to the test and copies the mark, since the parameter is gone by the time
  // the clip ends.
  Callback<> Note(char mark) {
    return {this, [this, mark] { notes += mark; }};
  }
  std::string notes;
};

TEST_F(ArmatureTest, PlayingTheCurrentAnimationRearmsTheCallbackWithoutRestarting) {
  const auto doll = Doll();
  doll->PlayAnimation("reach", Note('a'));
  Step(30);
  doll->PlayAnimation("reach", Note('b'));
  Step(30);
  // 30 + 30 steps bring the arm to its end at 2; a restart by the second call would have left it
  // at 1.5.
  EXPECT_FLOAT_EQ(ArmX(doll), 2);
  doll->animator->speed = 0;
  Step(100);
  doll->animator->speed = 1;
  Step(30);
  // The new callback waits one full clip from the second call, so it is due after step 30 + 60 =
  // 90. The 100 steps at speed 0 do not count, and the mark of the replaced callback never
  // appears.
  EXPECT_EQ(notes, "");
  Step();
  EXPECT_EQ(notes, "b");
}

TEST_F(ArmatureTest, ChainsAnimationsAndPassesTheirEventsOn) {
  const auto doll = Doll("Bone2D.AnimEvent: {}");
  doll->Get<AnimEvent>()->onFrameEvent.Add(
      this, [this](EventData data) { notes += data.eventName + "," + data.stringParam + "," + data.sound; });
  doll->PlayAnimations({"sway", "reach"}, Note('.'));
  RunFor(1.6f);
  // The callback runs once, after the last clip of the chain, and not between the two.
  EXPECT_EQ(notes, "tap,left,ding.");

  doll->PlayAnimation("dance", Note('x'));
  EXPECT_TRUE(Logged("no animation \"dance\""));
  RunFor(2);
  doll->PlayAnimation("sway");
  RunFor(2);
  // The unknown name was logged and its callback dropped, so a later clip that does end must not
  // deliver the x. It also shows that "sway" sends no events of its own.
  EXPECT_EQ(notes, "tap,left,ding.");
}

TEST_F(ArmatureTest, AWaiterResumesAtTheEndOrEndsWithAnInterruptedPlay) {
  const auto doll = Doll();
  const auto director = Node::Create("Director")->Add<Director>();
  director->Start(director->Watch(doll));
  RunFor(1.1f);
  EXPECT_EQ(director->seen, 1);
  const RoutineHandle second = director->Start(director->Watch(doll));
  doll->PlayAnimationByIndex(1);
  Step(2);
  // Another clip cuts the wait short, which ends the routine at its await instead of resuming it:
  // seen stays at 1.
  EXPECT_FALSE(second.IsRunning());
  EXPECT_EQ(director->seen, 1);
}

TEST_F(ArmatureTest, SyncWaitsOutAPause) {
  const auto doll = Doll();
  const auto director = Node::Create("Director")->Add<Director>();
  // The animator has to be stopped before the routine starts, or the next step would already
  // complete the wait.
  doll->animator->speed = 0;
  director->Start(director->KeepUp(doll));
  Step(10);
  EXPECT_EQ(director->seen, 0);
  doll->animator->speed = 1;
  Step();
  EXPECT_EQ(director->seen, 1);
}

TEST_F(ArmatureTest, AClipThatKeysTheIndexHandsOverToAnother) {
  // This doll is made just to copy its rig. The altered rig has to be stored and entered in the
  // index before the next doll is made from the same name.
  RigData rig = *Doll()->data;
  // Adds a track to "reach" that sets the armature's own animation index to 1 at half a second.
  rig.clips[0].tracks.push_back({-1, RigData::Channel::Field, "Bone2D.Armature.animIndex", {{0, 0}, {0.5f, 1}}});
  Assets::AddFile("relay.rig", rig.Encode());
  Assets::EditIndex().rigs["test#doll"].file = "relay.rig";

  const auto doll = Doll("Bone2D.Armature: {animation: reach}");
  Step(24);
  // At 24 steps, or 0.4 seconds, the first clip still plays. At 36 steps the key has passed and
  // the arm is at 0, where the second clip keeps it.
  EXPECT_NEAR(ArmX(doll), 1.4f, 0.02f);
  Step(12);
  EXPECT_EQ(doll->AnimIndex(), 1);
  EXPECT_EQ(ArmX(doll), 0);
}

TEST_F(ArmatureTest, FadesOverATenthOfTheNewClipOnlyWhenAsked) {
  // After 3 steps the new clip alone gives 1.05. A tenth of its second is 6 steps, so a fade is
  // then half done: half of 0 plus half of 1.05 is 0.525. The 0.5 merely asks for a fade; half a
  // second of it would give about 0.105.
  for (const auto& [fade, x] : {std::pair{0.0005f, 1.05f}, {0.5f, 0.525f}}) {
    const auto doll = Doll("Bone2D.Armature: {animation: sway}");
    doll->PlayAnimation("reach", fade);
    Step(3);
    EXPECT_NEAR(ArmX(doll), x, 1e-3f);
  }
}

TEST_F(ArmatureTest, DisablingRestoresThePoseAndEnablingPlaysAgain) {
  const auto doll = Doll("children: [{part: ring, Bone2D.Slot: {displayIndex: -1}}]");
  doll->PlayAnimation("reach", Note('a'));
  // There is no display 9, so the slot shows none.
  doll->ChangeSlotDisplayIndex("hand", 9);
  doll->ChangeSlotDisplayIndex("ring", 0);
  Step(30);
  EXPECT_FALSE(doll->GetSlot("hand")->CurrentDisplay());
  doll->node()->SetActive(false);
  EXPECT_FLOAT_EQ(ArmX(doll), 1);
  EXPECT_EQ(doll->GetSlot("hand")->CurrentDisplay()->name, "open");
  // Ring goes back to the -1 given in the YAML, so what is restored is the state the doll was set
  // up with, not the rig's default.
  EXPECT_FALSE(doll->GetSlot("ring")->CurrentDisplay());
  doll->node()->SetActive(true);
  Step(90);
  EXPECT_FLOAT_EQ(ArmX(doll), 2);
  // Switching off drops the pending callback, and the clip that starts again on enabling does not
  // bring it back.
  EXPECT_EQ(notes, "");
}

TEST_F(ArmatureTest, TintsBlendsAndSkinsItsDisplays) {
  const auto doll = Doll(R"(Bone2D.Armature: {color: [1, 0.5, 1], skins: [default, winter]}, children: [
      {part: hand, Bone2D.Slot: {color: [1, 0.5, 0], blendMode: Add}},
      {part: ring, children: [{name: winter, children: [{name: mitten, sprite: test#square}]}]}])");
  Step();
  const Ref<Drawable> hand = doll->GetAttachmentByName("open");
  // The colours of armature and slot are multiplied, which makes green 0.5 * 0.5 = 0.25.
  EXPECT_EQ(hand->color, (Color{1, 0.25f, 0, 1}));
  EXPECT_EQ(hand->material->GetBlend(), (Blend{BlendFactor::One, BlendFactor::One}));
  // The blend mode belongs to one slot, so a display of another slot must keep the default.
  EXPECT_EQ(doll->GetAttachmentByName("gold")->material->GetBlend(), Blend());
  EXPECT_FALSE(Named("mitten")->IsActive());
  doll->SetSkinName("winter");
  EXPECT_EQ(doll->GetSlot("ring")->CurrentDisplay(), Named("mitten"));
  EXPECT_TRUE(Named("mitten")->IsActive());
}

TEST_F(ArmatureTest, ANestedArmatureIsADisplayThatTakesTintAndSorting) {
  const auto doll = Doll(R"(Bone2D.Armature: {color: [1, 0.5, 1], sonArmatures: [Pet]}, children: [
      {part: ring, Bone2D.Slot: {displays: [gold, Pet], color: [1, 0.5, 0]}, children: [{name: Pet, rig: [test#doll, reach]}]}])");
  const auto pet = On<Armature>("Pet");
  const Ref<Slot> ring = doll->GetSlot("ring");
  // While gold is the chosen display, the nested armature stays idle.
  EXPECT_FALSE(ring->ChildArmature() || pet->IsLive());
  ring->SetDisplayIndex(1);
  RunFor(1.1f);
  EXPECT_EQ(ring->ChildArmature(), pet);
  // Being shown starts its animation, which is over after 1.1 seconds.
  EXPECT_FLOAT_EQ(ArmX(pet), 2);
  // The tint passes through the slot to the nested armature and on to its displays, with the same
  // product as for a plain display.
  EXPECT_EQ(pet->GetAttachmentByName("open")->color, (Color{1, 0.25f, 0, 1}));

  doll->SetSortingLayer(SortingLayer::Foreground);
  doll->SetSortingOrder(7);
  for (const Ref<SortGroup> group : {doll->Get<SortGroup>(), pet->Get<SortGroup>()}) {
    EXPECT_EQ(group->sortingLayer, SortingLayer::Foreground);
    EXPECT_EQ(group->sortingOrder, 7);
  }
}

TEST_F(ArmatureTest, AFlipMirrorsOnceAndRestoresTheDrawingOrder) {
  const auto doll = Doll();
  const Ref<Node> arm = doll->FindPart("arm"), body = doll->FindPart("body"), ring = doll->FindPart("ring");
  arm->SetLocalPosition({1, 2, 0});
  doll->GetSlot("body")->z = 2;
  Step();
  EXPECT_LT(body->Position().z, ring->Position().z);
  doll->SetFlipX(true);
  // Repeating the call must change nothing; if it toggled, x would be back at 1.
  doll->SetFlipX(true);
  Step();
  EXPECT_TRUE(Near(Vec2(arm->Position()), {-1, 2}));
  // The mirrored doll has the depths of body and ring the other way round than before the flip.
  EXPECT_GT(body->Position().z, ring->Position().z);
  doll->SetFlipY(true);
  // Read without a step in between, so a flip moves the parts at once. The two axes are
  // independent, as undoing x alone shows next.
  EXPECT_TRUE(Near(Vec2(arm->Position()), {-1, -2}));
  doll->SetFlipX(false);
  EXPECT_TRUE(Near(Vec2(arm->Position()), {1, -2}));
}

TEST_F(ArmatureTest, ASlotLiesOnTheNodeItInheritsFrom) {
  const auto doll = Doll("scale: 2, Bone2D.Armature: {animation: reach}");
  const Ref<Node> shelf = Make("{position: [3, 1], rotation: 30, scale: 0.5}"), ring = doll->FindPart("ring");
  doll->GetSlot("ring")->inheritSlot = shelf;
  Step(20);
  // The ring takes place, angle and size from the shelf in world terms, even though the doll is
  // scaled by 2 and is playing a clip.
  EXPECT_TRUE(Near(Vec2(ring->Position()), {3, 1}));
  EXPECT_TRUE(Near(ring->WorldScale(), {0.5f, 0.5f}));
  EXPECT_NEAR(ring->Angles().z, 30, 0.01f);
}

TEST_F(ArmatureTest, ASwapReachesOnlyADisplayOfItsKind) {
  const auto doll = Doll(R"(children: [
      {name: veil, Bone2D.SpriteMesh: {}}, {name: badge, SpriteRenderer: {}},
      {name: Card, Canvas: {}, children: [{name: flag, Bone2D.UIMesh: {}}, {name: stamp, Image: {}}]}])");
  const Armature::Swap swap{.texture = Texture::FromPixels(Pixels(8, 4)), .material = std::make_shared<Material>()};
  // Pairs a display with the one method meant for its kind. The methods share a signature, so one
  // pointer type fits them all.
  const std::pair<const char*, decltype(&Armature::ChangeImage)> kinds[] = {{"open", &Armature::ChangeSpriteFrame},
                                                                            {"veil", &Armature::ChangeSpriteMesh},
                                                                            {"badge", &Armature::ChangeSpriteRenderer},
                                                                            {"flag", &Armature::ChangeUIMesh},
                                                                            {"stamp", &Armature::ChangeImage}};
  for (const auto& [name, change] : kinds) {
    for (const auto& [otherName, otherChange] : kinds) {
      // Tries the methods of the other kinds first; none may touch this display, so its material
      // must still differ afterwards.
      if (otherChange != change) (*doll.*otherChange)(name, swap);
    }
    EXPECT_NE(doll->GetAttachmentByName(name)->material, swap.material) << name;
    (*doll.*change)(name, swap);
    EXPECT_EQ(doll->GetAttachmentByName(name)->material, swap.material) << name;
  }
  EXPECT_EQ(On<SpriteFrame>("open")->frame->texture, swap.texture);
  EXPECT_EQ(On<SpriteRenderer>("badge")->sprite->texture, swap.texture);
  EXPECT_EQ(On<Image>("stamp")->GetSprite()->texture, swap.texture);
  // By default the texture stays out of the shared material, which other displays may use too.
  // Only with useMaterialBlock off is it written there.
  EXPECT_FALSE(swap.material->GetTexture("_Image"));
  doll->ChangeSpriteFrame("open", {.texture = swap.texture, .material = swap.material, .useMaterialBlock = false});
  EXPECT_EQ(swap.material->GetTexture("_Image"), swap.texture);
}

TEST_F(ArmatureTest, ACanvasMeshIsDrawnWhereItsControlsPullIt) {
  DefineSprite("red", Pixels(8, 8, {255, 0, 0, 255}));
  Make(R"(
Canvas: {}
children:
  - name: Sail
    Bone2D.UIMesh:
      {frameName: red, vertices: [[0, 0], [100, 0], [0, 100]], uvs: [[0.2, 0.2], [0.8, 0.2], [0.2, 0.8]],
       triangles: [0, 1, 2], vertControlTrans: [~, Clew, ~]}
    children: [{name: Clew, position: [300, 0]}])");
  // The Clew pulls the second corner from x 100 to x 300. The point beyond, at (170, 10), lies
  // inside that larger triangle but outside the original one.
  const Vec2 inside = PointOf(Named("Sail")) + Vec2(20, 10), beyond = inside + Vec2(150, 0);
  constexpr Color kRed{1, 0, 0, 1};
  EXPECT_TRUE(Screenshot().Shows(beyond, kRed));
  // Brings the Clew back to the corner's own place, so the triangle shrinks and leaves just the
  // inner point covered.
  On<UIMesh>("Sail")->SetToPose();
  EXPECT_TRUE(Screenshot().Shows(inside, kRed));
  EXPECT_FALSE(Screenshot().Shows(beyond, kRed));
}

TEST_F(ArmatureTest, AFrameBecomesAQuadRoundItsPivotAndSurvivesCopying) {
  const auto quad = Clone(Doll()->GetAttachmentByName("open"))->Get<SpriteFrame>();
  quad->brightness = 2;
  Mesh mesh = quad->BuildMesh();
  EXPECT_TRUE(Near(mesh.vertices[0].position, {-0.5f, -0.25f}));
  EXPECT_TRUE(Near(mesh.vertices[2].uv, {0.5f, 0.5f}));
  // A brightness of 2 raises a red of 1 to 3, so vertex colours are not limited to 1.
  EXPECT_EQ(mesh.vertices[0].color.r, 3);

  // The frame is held by a shared pointer, so a copy is turned and the original stays as it was.
  auto turned = std::make_shared<TextureFrame>(*quad->frame);
  turned->isRotated = true;
  quad->SetFrame(turned);
  mesh = quad->BuildMesh();
  // Turning swaps the half width of 0.5 with the half height of 0.25, and the texture corner moves
  // along.
  EXPECT_TRUE(Near(mesh.vertices[0].position, {-0.25f, -0.5f}));
  EXPECT_TRUE(Near(mesh.vertices[0].uv, {0.5f, 0}));
}

TEST_F(ArmatureTest, OnACanvasItsFramesAreInPixelsAndCanBeSwapped) {
  const auto doll = Make("{Canvas: {}, children: [{name: Doll, rig: test#doll}]}")->InChildren<Armature>();
  const Ref<UIFrame> hand = doll->GetUIAttachmentByName("open").As<UIFrame>();
  EXPECT_TRUE(hand->Covers({1.4f, 0.2f}));
  // The same frame is 1 by 0.5 units in the world; at 100 pixels to the unit its far corner lies
  // at (50, 25).
  EXPECT_TRUE(Near(hand->BuildMesh().vertices[2].position, {50, 25}));
  doll->ChangeUIFrame("open", {.texture = Texture::FromPixels(Pixels(8, 4))});
  // A bare texture is used whole, so 8 by 4 pixels reach 4 and 2 from the centre.
  EXPECT_TRUE(Near(hand->BuildMesh().vertices[2].position, {4, 2}));
  doll->ChangeUIFrame("open", {.frameName = "test#square"});
  EXPECT_EQ(hand->FrameName(), "test#square");
}

TEST_F(ArmatureTest, AMeshFollowsItsBonesAndAnArmatureMergesIntoOne) {
  const auto mesh = Make(R"(
Bone2D.SpriteMesh:
  {frameName: test#square, vertices: [[0, 0], [1, 0], [0, 1]], uvs: [[0, 0], [1, 0], [0, 1]], triangles: [0, 1, 2],
   edges: [0, 1, 2], bones: [., Tip], weights: [[{boneIndex: 0, weight: 0.5}, {boneIndex: 1, weight: 0.5}]]}
children: [{name: Tip}])")
                        ->Get<SpriteMesh>();
  Named("Tip")->SetLocalPosition({0, 2, 0});
  // The first vertex hangs half on the mesh's own node and half on Tip, so raising Tip by 2 lifts
  // it by 0.5 * 2 = 1.
  EXPECT_TRUE(Near(mesh->BuildMesh().vertices[0].position, {0, 1}));
  // The collider is checked against the triangle as written in the YAML; the raised corner would
  // fall on another one and leave no area.
  EXPECT_TRUE(mesh->Get<Collider>()->Contains({0.2f, 0.2f}));

  const auto doll = Doll("Bone2D.ArmatureMesh: {}");
  Step(2);
  ASSERT_EQ(doll->Get<ArmatureMesh>()->SubMeshes().size(), 1u);
  // Three frames of four corners end up in one mesh, and their own displays are switched off so
  // that they are not drawn twice.
  EXPECT_EQ(doll->Get<MeshRenderer>()->mesh.vertices.size(), 12u);
  EXPECT_FALSE(doll->GetAttachmentByName("open")->IsEnabled());
}

TEST_F(ArmatureTest, BonesReachForTheirTargetAlsoInAMirror) {
  Make(R"(
scale: [-1, 1]
children:
  - {name: Apple, position: [1, 1], scale: 2}
  - name: Arm
    Bone2D.BoneIK: {targetIK: Apple, endTransform: Hand}
    children: [{name: Elbow, position: [1, 0], children: [{name: Hand, position: [1, 0], Bone2D.Bone: {inheritScale: Apple}}]}])");
  Step(2);
  EXPECT_TRUE(Near(Named("Hand")->Position(), Named("Apple")->Position(), 0.01f));
  // Two bones of length 1 reach the point (1, 1) with a right angle between them. The sign
  // matters, since the mirrored parent must not bend the elbow the other way.
  EXPECT_NEAR(Named("Elbow")->LocalAngles().z, 90, 1);
  EXPECT_TRUE(Near(Named("Hand")->WorldScale(), {2, 2}));
}

}  // namespace
}  // namespace tavi::Bone2D
