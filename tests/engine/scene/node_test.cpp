/*
 * Checks how nodes keep or change their pose when parents, scales, anchors and pivots change, and
 * which lookups see inactive nodes.
 */
#include "support/game_test.h"

namespace tavi {
namespace {

using NodeTest = GameTest;

TEST_F(NodeTest, ReparentingKeepsTheWorldPose) {
  const Ref<Node> node = Make("{position: [1, 2, 3], rotation: [0, 180, 20], scale: [2, 3, 5]}");
  const Vec3 corner = node->LocalToWorld({1, 1, 0});
  for (const char* parent : {"{scale: 0.01, position: [4, 5, 6]}", "{rotation: 70, scale: 2}", "{scale: [-1, 1]}",
                             "{rotation: [0, 180, 10]}", "{}"}) {
    node->SetParent(Make(parent));
    EXPECT_TRUE(Near(node->Position(), {1, 2, 3})) << parent;
    // The position alone would not show a wrong rotation or mirroring, so a second point of the
    // node is compared too.
    EXPECT_TRUE(Near(node->LocalToWorld({1, 1, 0}), corner)) << parent;
    EXPECT_EQ(node->LocalScale().z, 5);
  }
  // A node cannot go below its own child, as that would close a circle.
  EXPECT_THROW(node->Parent()->SetParent(node), std::logic_error);
}

TEST_F(NodeTest, ScaleZeroLosesNothingAndMakesNoNaN) {
  const Ref<Node> hidden = Make("{scale: 0}");
  const Ref<Node> node = Make("{position: [1, 2]}");
  node->SetParent(hidden);
  // Under scale 0 no local x or y could lead to 7, so the old ones stay and only z is taken. Once
  // the scale is 1 again, the node stands at {1, 2, 1}.
  node->SetPosition({7, 7, 1});
  EXPECT_TRUE(Near(node->WorldToLocal({3, 3, 1}), Vec3()));
  hidden->SetLocalScale(1);
  EXPECT_TRUE(Near(node->Position(), {1, 2, 1}));
  EXPECT_TRUE(Near(node->WorldScale(), {1, 1}));
}

TEST_F(NodeTest, AnchoredChildrenFollowTheirParentsRectangle) {
  const Ref<Node> panel = Make(R"(
size: [200, 100]
children:
  - {name: corner, anchors: [0, 1], anchored: [10, -10]}
  - {name: fill, anchors: stretch, size: [-20, 0], children: [{name: right, anchors: [1, 0.5]}]}
  - {name: free, position: [5, 5]})");
  // The anchor is the panel's upper left corner, {-100, 50}, and {10, -10} is added to it.
  EXPECT_TRUE(Near(Named("corner")->LocalPosition(), {-90, 40, 0}));
  panel->SetSize({400, 200});
  EXPECT_TRUE(Near(Named("corner")->LocalPosition(), {-190, 90, 0}));
  // Stretching with a size of -20 makes the child 380 wide, so its right edge is at 190.
  EXPECT_TRUE(Near(Named("right")->Position(), {190, 0, 0}));
  panel->SetPivot({0, 0});
  EXPECT_TRUE(Near(Named("fill")->WorldRect().Min(), {10, 0}));
  EXPECT_TRUE(Near(Named("free")->LocalPosition(), {5, 5, 0}));
  Named("corner")->SetPosition({0, 0, 0});
  // With the pivot at {0, 0} the upper left corner is at {0, 200}, so the origin lies 200 below
  // it.
  EXPECT_TRUE(Near(Named("corner")->AnchoredPosition(), {0, -200}));
}

TEST_F(NodeTest, OnlyPathsSeeInactiveNodes) {
  const Ref<Node> top = Make("children: [{name: a, active: false, children: [{name: b, tag: t}]}, {name: c}]");
  EXPECT_FALSE(Node::FindByName("b") || Node::FindByTag("t"));
  EXPECT_EQ(top->Find("a/b"), Named("b"));
  Named("a")->SetActive(true);
  EXPECT_EQ(Node::FindByTag("t"), Named("b"));
  // Setting the parent it already has must not move the node to the end of the list.
  Named("a")->SetParent(top);
  EXPECT_EQ(Named("a")->SiblingIndex(), 0);
  // An index past the end means the last place.
  Named("a")->SetSiblingIndex(99);
  EXPECT_EQ(top->Child(0), Named("c"));
}

}  // namespace
}  // namespace tavi
