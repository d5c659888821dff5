/*
 * Checks how objects of a scene come to life, run, are found, move between parents and go. Probe
 * writes each of its lifecycle calls, with the name of its object, to the shared list hooks, and
 * the tests compare that list with the expected order. Handles show whether an object is still
 * there after its destruction or a change of scene. The last test needs no scene and checks the
 * rotation functions alone.
 */
#include "engine/scene/action_list.h"
#include "engine/scene/prefab.h"
#include "support/engine_test.h"

namespace cove {
namespace {

using testing::ElementsAre;

std::vector<std::string> hooks;

// Hands over the list and leaves it empty, so that the next check sees just what came after this
// one.
std::vector<std::string> TakeHooks() { return std::exchange(hooks, {}); }

class Probe final : public Component {
 public:
  void Describe(Fields& fields) override { fields("freesChildren", _freesChildren); }

 private:
  void Note(std::string_view hook) const { hooks.push_back(fmt::format("{} {}", hook, GetObject().Name())); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstRun() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override {
    Note("destroy");
    // Runs while the object is going but still has its children; those let go here are not
    // destroyed with it.
    if (_freesChildren) GetObject().DetachChildren();
  }

  bool _freesChildren = false;
};

class Objects : public EngineTest {
 protected:
  Objects() {
    registry.Add<Probe>("Probe");
    // The list is global and would otherwise carry entries over from an earlier test in the same
    // process.
    hooks.clear();
  }
};

void ExpectNear(Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-3F); }

TEST_F(Objects, AreAllCreatedBeforeAnyFirstRunsAndInactiveOnesWait) {
  Start("object 'A' { Probe {}, object 'B' { Probe {} } }, object 'Off' { active = false, Probe {} }");
  Frames();
  // Each object is created and enabled before the next one, parents before children. First runs
  // wait until that is done for the whole scene, so they may rely on the other active objects.
  // Off, being inactive, is not even created.
  EXPECT_THAT(TakeHooks(),
              ElementsAre("create A", "enable A", "create B", "enable B", "first A", "first B", "frame A", "frame B"));
  Named("A").SetActive(false);
  Named("Off").SetActive(true);
  Frames();
  // Switching A off reaches its child B too. Off gets its creation now, on first becoming active.
  EXPECT_THAT(TakeHooks(), ElementsAre("disable A", "disable B", "create Off", "enable Off", "first Off", "frame Off"));
}

TEST_F(Objects, FromATemplateAreCreatedInsideTheCallAndFoundNewestFirst) {
  files["prefabs/copy.lua"] = "return object 'Copy' { Probe {} }";
  Start("object 'Old' { Probe {} }, object 'Off' { active = false, Probe {} }");
  hooks.clear();
  const Object& copy = Instantiate(Prefab::Named("copy"), {1, 2, 3}, kNoRotation, &Named("Old"));
  // There was no frame in between, so the caller can use the copy's components as soon as
  // Instantiate returns.
  EXPECT_THAT(hooks, ElementsAre("create Copy", "enable Copy"));
  EXPECT_THAT(FindAllByType<Probe>(), ElementsAre(copy.Get<Probe>(), &Named<Probe>("Old")));
  EXPECT_EQ(FindAllByType<Probe>(Among::All).size(), 3);
}

TEST_F(Objects, GoAtTheEndOfTheFrameAndAParentMaySaveItsChildren) {
  Start("object 'Ride' { Probe { freesChildren = true }, object 'Rider' { Probe {} } }, object 'A' { object 'B' {} }");
  Frames();
  hooks.clear();
  const Handle<Object> ride = &Named("Ride");
  const Handle<Object> child = &Named("B");
  ride->Destroy();
  Named("A").Destroy();
  // Destroy only marks the object; until the frame ends, the handle still leads to it.
  EXPECT_TRUE(ride);
  Frames(2);
  // In two frames Rider runs once, after Ride has gone, and it is neither disabled nor destroyed.
  // Ride has no frame after its Destroy.
  EXPECT_THAT(hooks, ElementsAre("disable Ride", "destroy Ride", "frame Rider"));
  // A new object may take the place of an old one in memory. The old handles must stay empty and
  // not lead to the newcomer.
  TheWorld().Create("Takes the freed slot");
  EXPECT_FALSE(ride);
  EXPECT_FALSE(child);
}

TEST_F(Objects, ThatAreKeptOutliveTheScene) {
  Start("object 'Kept' {}, object 'Plain' {}");
  const Handle<Object> kept = &Named("Kept");
  const Handle<Object> plain = &Named("Plain");
  TheWorld().KeepAcrossScenes(*kept);
  TheWorld().LoadScene("Test");
  Frames();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(plain);
  // The kept object and the two that the scene creates anew. The handle to the old Plain does not
  // pass to the new one.
  EXPECT_EQ(TheWorld().ObjectCount(), 3);
}

TEST_F(Objects, KeepTheirWorldPoseUnderANewParent) {
  Start(R"(object 'Arm' { position = { 10, 0, 0 }, rotation = 90, scale = 2, object 'Hand' { position = { 0, 0, 1 } } },
           object 'Flat' { scale = 0 })");
  Object& hand = Named("Hand");
  // Arm's turn points Hand's offset of 1 along z to +x and its scale doubles it: 10 + 2 = 12.
  ExpectNear(hand.Position(), {12, 0, 0});
  hand.SetParent(nullptr);
  ExpectNear(hand.Position(), {12, 0, 0});
  ExpectNear(hand.Forward(), kRight);
  // A parent of scale 0 cannot be undone by division. The pose may be lost here, but it must not
  // become NaN.
  hand.SetParent(&Named("Flat"));
  hand.SetParent(nullptr);
  EXPECT_FALSE(glm::any(glm::isnan(hand.Position())));
}

TEST_F(Objects, AreFoundDepthFirstAndByPath) {
  Start("object 'A' { object 'X' { tag = 'deep', active = false } }, object 'B' { object 'C' { object 'X' {} } }");
  // The X under A comes first in the tree and is found although it is inactive.
  EXPECT_EQ(Named("X").Tag(), "deep");
  // A path may skip levels: X lies under C, not directly under B. C is not under A at all, so the
  // next lookup finds nothing.
  EXPECT_EQ(Named("B/X").Path(), "B/C/X");
  EXPECT_EQ(TheWorld().Find("A/C"), nullptr);
}

/// An interface that a component takes second, so that it sits apart from the component within the object.
class Labelled {
 public:
  virtual std::string Label() const = 0;

 protected:
  ~Labelled() = default;
  // With this, a pointer to the interface differs from one to the component, so a lookup that
  // merely reinterprets the address would fail the test.
  std::array<char, 24> _padding{};
};

class Plain : public Component {};
class Absent final : public Component {};
class Sign final : public Plain, public Labelled {
 public:
  std::string Label() const override { return "sign"; }
};

TEST_F(Objects, FindTheirComponentsByClassBaseOrInterfaceEveryTimeAsked) {
  Start("object 'A' {}");
  Object& object = Named("A");
  Probe& probe = object.Add<Probe>();
  object.Add<Plain>();
  Sign& sign = object.Add<Sign>();
  const Object& seen = object;
  // The second round asks the same again, so an answer that is remembered from the first,
  // including the null for Absent, must be as right as a fresh one.
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    EXPECT_EQ(seen.Get<Probe>(), &probe);
    EXPECT_EQ(seen.Get<Sign>(), &sign);
    EXPECT_EQ(seen.Get<const Labelled>(), static_cast<const Labelled*>(&sign));
    EXPECT_EQ(seen.Get<Labelled>()->Label(), "sign");
    EXPECT_NE(seen.Get<Plain>(), nullptr);
    // The Plain itself and the Sign, which derives from it.
    EXPECT_EQ(seen.GetAllInChildren<Plain>().size(), 2);
    EXPECT_EQ(seen.Get<Absent>(), nullptr);
  }
}

TEST(Rotations, TurnAboutZThenXThenYAndReadBack) {
  // The turn about x takes up to forward, and the one about y takes forward to right. In the other
  // order up would end as forward.
  ExpectNear(FromEuler({90, 90, 0}) * kUp, kRight);
  ExpectNear(FromEuler({90, 0, 90}) * kRight, kForward);
  ExpectNear(ToEuler(FromEuler({20, -130, 45})), {20, -130, 45});
  // Straight up and down are the hard cases, as they are parallel to the usual up vector and leave
  // the sideways axis undefined.
  for (const Vec3& direction : {kUp, -kUp, -kForward, glm::normalize(Vec3(1, 2, 3))}) {
    ExpectNear(LookRotation(direction) * kForward, direction);
  }
}

}  // namespace
}  // namespace cove
