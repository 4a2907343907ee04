/*
 * Builds colliders and bodies from YAML and checks point and area queries, presses, contacts and
 * the way walls hold a body. Queries answer at once, while contacts and wall stops come about in
 * Step. Drawn sizes are in pixels and 100 of them make one world unit, which links the marks and
 * minSize to the points tested.
 */
#include "engine/physics/physics.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/scene/loader.h"
#include "support/game_test.h"

namespace tavi {
namespace {

using PhysicsTest = GameTest;

std::string Names(const ColliderHits& hits) {
  std::string names;
  for (const Ref<Collider> hit : hits) names += hit->node()->name;
  return names;
}

TEST_F(PhysicsTest, CollidersTakeTheirShapeFromTheDrawingOrTheirFields) {
  // The mark spans x 0 to 2 and y -1 to 1 in world units. Its outline leaves out the upper right
  // quarter, so {1.5, 0.5} lies in the box but not in the polygon. A padding of 20 moves the
  // notch's edge from 1 to 1.2.
  Assets::EditIndex().marks["corner"] = {
      {100, 0}, {200, 200}, {{-100, -100}, {100, -100}, {100, 0}, {0, 0}, {0, 100}, {-100, 100}}};
  const struct {
    const char* yaml;
    Vec2 inside, outside;
  } cases[] = {
      {"{at: corner, BoxCollider: {}}", {1.9f, 0.9f}, {2.1f, 0}},
      {"{at: corner, CircleCollider: {}}", {1.9f, 0}, {1.9f, 0.9f}},
      {"{at: corner, PolygonCollider: {}}", {0.5f, 0.5f}, {1.5f, 0.5f}},
      {"{at: corner, PolygonCollider: {padding: 20}}", {1.15f, 0.5f}, {1.25f, 0.5f}},
      {"{size: [200, 100], scale: 0.01, BoxCollider: {}}", {0.9f, 0.4f}, {0.9f, 0.6f}},
      {"{rotation: 90, BoxCollider: {size: [4, 1], offset: [1, 0]}}", {0, 2.9f}, {0, -1.1f}},
      {"{scale: 0.1, BoxCollider: {size: [30, 1], minSize: 100}}", {1.4f, 0.45f}, {1.6f, 0}},
      {"{scale: [-2, 1], CircleCollider: {radius: 0.1, minSize: 100}}", {0, 0.45f}, {0.55f, 0}},
  };
  for (const auto& [yaml, inside, outside] : cases) {
    const Ref<Node> original = Make(yaml);
    // The copy is tested as well, so that fields and drawn shape must both survive cloning.
    const Ref<Collider> copy = Clone(original)->Get<Collider>();
    EXPECT_TRUE(original->Get<Collider>()->Contains(inside) && copy->Contains(inside)) << yaml;
    EXPECT_FALSE(copy->Contains(outside)) << yaml;
  }
}

TEST_F(PhysicsTest, HitsAreOrderedFilteredAndFollowChangesAtOnce) {
  Make(R"(
children:
  - {name: a, z: -200, CircleCollider: {radius: 1}}
  - {name: b, CircleCollider: {radius: 1}, children: [{name: c, layer: 8, CircleCollider: {radius: 1}}]}
  - {name: d, CircleCollider: {radius: 1, minSize: 50}})");
  // Front to back: a has the lowest z, d comes later in the tree than b, and the child c lies over
  // its parent b.
  EXPECT_EQ(Names(Physics::OverlapPoint({})), "adcb");
  // Layer 0 leaves out c, and the depth of 100 leaves out a at z -200.
  EXPECT_EQ(Names(Physics::OverlapPoint({}, {.layers = LayerMask::Only(0), .depth = 100})), "db");
  // A collider scaled to zero is not hit, although minSize would otherwise keep it large. No Step
  // follows these three changes, so the query has to see them by itself.
  Named("d")->SetLocalScale(0);
  Named("a")->SetPosition({5, 0, 0});
  On<Collider>("b")->SetEnabled(false);
  EXPECT_EQ(Names(Physics::OverlapPoint({})), "c");
}

TEST_F(PhysicsTest, AreaQueriesFindCrossingAndEnclosedShapes) {
  Make("{name: a, BoxCollider: {size: [4, 0.2]}}");
  // The two bars form a cross in which neither has a corner inside the other, so testing corners
  // alone would miss the hit.
  EXPECT_EQ(Names(Physics::OverlapBox({0, 1}, {4, 0.2f}, 90)), "a");
  EXPECT_EQ(Names(Physics::OverlapBox({0, 1}, {4, 0.2f}, 0)), "");
  EXPECT_EQ(Names(Physics::OverlapBox({}, {9, 9}, 0)), "a");
  // The bar's nearest corner {2, 0.1} is about 0.424 away. Radius 0.45 reaches it and 0.4 does
  // not, though the circle's bounding box would still overlap the bar.
  EXPECT_EQ(Names(Physics::OverlapCircle({2.3f, 0.4f}, 0.45f)), "a");
  EXPECT_EQ(Names(Physics::OverlapCircle({2.3f, 0.4f}, 0.4f)), "");
}

TEST_F(PhysicsTest, TheTopColliderGetsThePressAndItsReleaseAnywhere) {
  std::string events;
  Make("BoxCollider: {size: 2}")->Get<Collider>()->onPress.Add(this, [&] { events += "under "; });
  const Ref<Collider> top = Make("BoxCollider: {size: 1}")->Get<Collider>();
  top->onPress.Add(this, [&] { events += "press "; });
  top->onRelease.Add(this, [&] { events += "release "; });
  Drag(PointOf(top), {0, 0});
  // The listener added earlier writes "press " first, then this one destroys the collider, so the
  // second tap brings no release.
  top->onPress.Add(this, [top] { DestroyNow(top); });
  Tap(top);
  EXPECT_EQ(events, "press release press ");
}

TEST_F(PhysicsTest, ContactsBeginStayAndEndButNotWhileTimeStands) {
  std::string events;
  const Ref<Collider> own = Make("CircleCollider: {radius: 1}")->Get<Collider>();
  const Ref<Node> other = Make("{tag: Exit, BoxCollider: {size: 1, isTrigger: true}}");
  own->onContactBegin.Add(this, [&](Ref<Collider> hit) { events += hit->node()->tag; });
  own->onContactStay.Add(this, [&] { events += "-"; });
  own->onContactEnd.Add(this, [&] { events += "|"; });
  Step(3);
  other->SetActive(false);
  Step(2);
  other->SetActive(true);
  Time::SetScale(0);
  Step(2);
  // Three steps together give one begin and two stays, and the deactivation gives one end. Coming
  // back at time scale 0 gives nothing until time runs again.
  EXPECT_EQ(events, "Exit--|");

  Time::SetScale(1);
  // Destroying the other collider inside its begin leaves neither a stay nor an end to report.
  own->onContactBegin.Add(this, [other] { DestroyNow(other); });
  Step(3);
  EXPECT_EQ(events, "Exit--|Exit");
}

TEST_F(PhysicsTest, ABodySlidesAlongAThinWallAndTouchesIt) {
  Make("{position: [1, 0], BoxCollider: {size: [0.02, 20]}}");
  Make("{position: [0.5, 0], BoxCollider: {size: [0.1, 20], isTrigger: true}}");
  const Ref<Node> body =
      Make("{Body: {}, BoxCollider: {size: 0.4}, children: [{name: grip, CircleCollider: {radius: 1}}]}");
  int wallTouches = 0;
  // The trigger strip around x 0.5 is touched too but does not block, so only hits beyond 0.9
  // count as the wall.
  body->Get<Collider>()->onContactBegin.Add(this, [&](Ref<Collider> hit) { wallTouches += hit->Bounds().x > 0.9f; });
  Step();
  for (int i = 0; i < 10; ++i) {
    // Each move is 30 times the wall's thickness, so checking only the end position would let the
    // body through. It stops at 0.99 - 0.2 = 0.79 and keeps its upward share, 10 * 0.1. The
    // child's larger circle does not hold it back.
    body->SetPosition(body->Position() + Vec3(0.6f, 0.1f, 0));
    Step();
  }
  EXPECT_TRUE(Near(body->Position(), {0.79f, 1, 0}));
  EXPECT_EQ(wallTouches, 1);

  // A jump this far is taken as placing the body, so the wall in between does not stop it.
  body->SetPosition({3, 0, 0});
  Step();
  EXPECT_TRUE(Near(body->Position(), {3, 0, 0}));
}

TEST_F(PhysicsTest, ABodyIsStoppedOnlyByTheLayersOfItsWalls) {
  Make("{position: [1, 0], layer: Taps, BoxCollider: {size: [0.2, 20]}}");
  Make("{position: [2, 0], layer: 12, BoxCollider: {size: [0.2, 20]}}");
  const Ref<Node> body = Make("{Body: {walls: [12]}, CircleCollider: {radius: 0.2}}");
  Step();
  for (int i = 0; i < 20; ++i) {
    body->SetPosition(body->Position() + Vec3(0.2f, 0, 0));
    Step();
  }
  // The first wall is not on layer 12 and is passed. The second has its face at 1.9, less the
  // radius of 0.2.
  EXPECT_TRUE(Near(body->Position(), {1.7f, 0, 0}));
}

}  // namespace
}  // namespace tavi
