/*
 * Loads nodes from YAML and checks templates, references, bindings, placement by marks, error
 * messages and cloning. Make builds a node at once and returns an empty reference if the text is
 * faulty. References are resolved by name from the place where they stand, so several tests use
 * the same name twice to show which node is chosen.
 */
#include "engine/scene/loader.h"

#include "engine/assets/assets.h"
#include "engine/scene/describe.h"
#include "probe.h"
#include "support/game_test.h"

namespace tavi {
namespace {

using Loader = GameTest;

TEST_F(Loader, ANodeOverridesAnyPartOfItsTemplate) {
  // The reference to NotHere would fail if it were looked up. The user of the template overrides
  // it, so overriding has to come before resolving.
  DefineTemplate("Base", R"(
scale: 2
Probe: {speed: 1, mood: Wild, other: NotHere}
children:
  - {name: first, children: [{name: deep, Probe: {speed: 2, tint: "#ff000080"}}]}
  - {name: gone}
  - {name: last, Probe: {}})");
  const Ref<Node> node = Make(R"(
use: Base
FancyProbe: {fancy: true, other: deep}
children:
  - {name: first/deep, Probe: {speed: 3, mood: Sad}}
  - {name: gone, remove: true}
  - {name: last, Probe: none}
  - {name: added, before: last})");
  const Ref<FancyProbe> probe = node->Get<FancyProbe>();
  EXPECT_EQ(node->GetAll<Probe>().size(), 1u);
  EXPECT_TRUE(probe->fancy && probe->speed == 1 && probe->mood == Probe::Mood::Wild && node->LocalScale().x == 2);
  EXPECT_TRUE(probe->other->speed == 3 && probe->other->mood == Probe::Mood::Sad);
  // The last two hex digits are the alpha: 80 is 128 of 255.
  EXPECT_EQ(probe->other->tint, (Color{1, 0, 0, 128 / 255.f}));
  EXPECT_TRUE(node->ChildCount() == 3 && node->Child(1)->name == "added");
  EXPECT_FALSE(On<Probe>("last"));
}

TEST_F(Loader, ReferencesAndBindingsFindTheNearestMatch) {
  DefineTemplate("Pair", R"(
children:
  - {name: x, Probe: {other: y, onTouch: [{call: Probe.Poke, on: y, with: 2}, Probe.Greet]}}
  - {name: y, Probe: {}})");
  const Ref<Node> node = Make("children: [{name: one, use: Pair}, {name: two, use: Pair}]");
  const Ref<Probe> x = node->Find("two/x")->Get<Probe>();
  EXPECT_EQ(x->other->node(), node->Find("two/y"));
  Probe::TakeDiary();
  // Clear removes listeners added in code, while the bindings from the YAML stay and are raised
  // below.
  x->onTouch.Clear();
  x->onTouch.Raise(Named("y"));
  // The first binding has its own target and argument. The second has neither, so it runs on x and
  // gets the raised node's Probe.
  EXPECT_EQ(Probe::TakeDiary(), "y.Poke2 x.Greet:y");
}

TEST_F(Loader, NodesGoWhereTheyWereDrawn) {
  Assets::EditIndex().marks["m#tub"] = {.position = {100, -200}, .size = {300, 100}};
  Assets::EditIndex().marks["m#duck"] = {.position = {150, -100}, .size = {40, 40}};
  Make("{at: m#tub, scale: 0, children: [{name: world, at: m#duck, z: -1}]}");
  // The marks are 50 and 100 pixels apart, giving 0.5 and 1. The offset comes from the marks
  // themselves, as a parent of scale 0 would allow no way back from world positions.
  EXPECT_TRUE(Near(Named("world")->LocalPosition(), {0.5f, 1, -1}));
  Make("{space: canvas, children: [{name: parked, position: [900, 0], children: [{name: ui, at: m#duck}]}]}");
  // On a canvas the units stay pixels, and the 900 of the parent, which has no mark, is not
  // subtracted.
  EXPECT_TRUE(Near(Named("ui")->LocalPosition(), {150, -100, 0}));
  EXPECT_TRUE(Near(Named("ui")->Size(), {40, 40}));
}

struct Fussy : Component {
  float Size() const { return 0; }
  // Fails on the empty reference, so that a fault inside a setter turns up during a load.
  void SetSize(float size) { unset->SetLocalScale(size); }
  Ref<Node> unset;
};
TAVI_COMPONENT(Fussy, Component) { type.Property<&Self::Size, &Self::SetSize>("size"); }

TEST_F(Loader, MistakesNameFileAndLineAndLeaveNothingBehind) {
  DefineTemplate("Loop", "use: Loop");
  DefineTemplate("Nest", "children: [{use: Nest}]");
  const std::pair<const char*, const char*> cases[] = {
      {"colour: red", "Test.yaml:2: unknown key"},
      {"Nothing: {}", "Test.yaml:2: unknown component type"},
      {"Probe: {sped: 1}", "Test.yaml:2: Probe has no field"},
      {"Probe: {speed: fast}", "Test.yaml:2: \"fast\" is not a number"},
      {"Probe: {mood: Angry}", "Test.yaml:2: \"Angry\" is not one of"},
      {"Probe: {other: ../x}", "Test.yaml:2: cannot find"},
      {"Probe: {entries: [{cont: 1}]}", "Test.yaml:2: unknown key"},
      {"Probe: {onTouch: Probe.Dance}", "Test.yaml:2: unknown method"},
      {"Fussy: {size: 1}", "Test.yaml:2: used an empty reference"},
      {"children: [{name: a/b}]", "Test.yaml:2: there is no child"},
      {"at: nowhere", "Test.yaml:2: unknown mark"},
      {"name: twice", "Test.yaml:2: \"name\" is given twice"},
      {"scale: [1", "Test.yaml:"},
      {"use: Loop", "Loop.yaml:1: a template uses itself"},
      {"use: Nest", "Nest.yaml:1: a template holds itself"},
      {"Probe: {other: x}\nchildren: [{name: a, children: [{name: x}]}, {name: b, children: [{name: x}]}]",
       "could be n/a/x or n/b/x"}};
  for (const auto& [yaml, message] : cases) {
    EXPECT_FALSE(Make(std::string("name: n\n") + yaml)) << yaml;
    EXPECT_TRUE(Logged(message));
  }
  // A failed load must take its half-built nodes along, and none of their Probes may have been
  // created.
  EXPECT_EQ(Node::Root().ChildCount(), 0);
  EXPECT_EQ(Probe::TakeDiary(), "");
}

TEST_F(Loader, ACopyPointsAtItsOwnNodesAndAtTheSameOutsiders) {
  Make(R"(
children:
  - {name: outside, Probe: {}}
  - name: original
    Probe: {other: outside, entries: [{count: 7, where: inner}], onTouch: {call: Probe.Greet, with: inner}}
    children: [{name: inner, position: [1, 2], Probe: {enabled: false}}])");
  const Ref<Probe> original = On<Probe>("original");
  original->speed = 9;
  // Only bindings from the YAML are cloned. If this listener came along, raising the copy's event
  // below would fail the test.
  original->onTouch.Add(this, [] { ADD_FAILURE() << "a listener was copied"; });
  const Ref<Probe> copy = Clone(original)->Get<Probe>();
  const Ref<Node> inner = copy->node()->Child(0);
  // inner lies within the cloned tree, so the copy refers to its own. outside does not, so both
  // refer to the same one.
  EXPECT_TRUE(copy->speed == 9 && copy->other == original->other && copy->entries.at(0).where == inner);
  EXPECT_TRUE(Near(inner->Position(), {1, 2, 0}));
  EXPECT_FALSE(inner->Get<Probe>()->IsEnabled());
  // The new names tell the copy's nodes from the original's in the diary.
  copy->node()->name = "copy";
  inner->name = "twin";
  Probe::TakeDiary();
  copy->onTouch.Raise({});
  EXPECT_EQ(Probe::TakeDiary(), "copy.Greet:twin");
}

}  // namespace
}  // namespace tavi
