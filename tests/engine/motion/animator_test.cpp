/*
 * Runs a small state machine on an object and checks which state it is in, where its child object
 * goes and how mesh parts are turned. StartDino supplies the scene that the first three tests
 * share, and they drive it with triggers, parameters and waits. The last test checks that faulty
 * clips and controllers stop the start.
 */
#include "engine/motion/animator.h"

#include "engine/draw/mesh.h"
#include "support/engine_test.h"

namespace cove {
namespace {

// Logs the entries and exits of the state named in its scene entry, in order, so a test can
// compare one string.
class Bell final : public StateBehaviour {
 public:
  std::string heard;

 private:
  void OnStateEnter(Animator&) override { heard += "in "; }
  void OnStateExit(Animator&) override { heard += "out "; }
};

class AnimatorTest : public EngineTest {
 protected:
  Animator& StartDino() {
    // The scene text names Bell, so the type is registered before Start reads it.
    registry.Add<Bell>("Bell");
    Start(R"(object "Dino" {
      object "Lid" { position = { 1, 0, 0 } },
      Bell { state = "Roar" },
      Animator { controller = AnimatorController {
        state "Idle" {},
        state "Run" { speedParameter = "Multiplier", clip = Clip { spin("leg", { 0, 360, 0 }), swing("wing", 9) } },
        state "Roar" { clip = Clip { loop = false, moveKeys(child "Lid", { { 0, 0 }, { 1, { 0, 2, 0 } } }) } },
        transition { to = "Run", trigger = "Run", fade = 0 },
        transition { from = "Run", to = "Idle", trigger = "Idle" },
        transition { to = "Roar", when = { animation = 2, IsAngry = true }, fade = 0 },
        transition { from = "Roar", to = "Idle", exitTime = 1.5, when = { IsAngry = false } },
      } },
    })");
    return Named<Animator>("Dino");
  }
};

TEST_F(AnimatorTest, TriggersActInOrderAndDoNotLinger) {
  Animator& dino = StartDino();
  // Each step begins in the state the last one left. From Run, the triggers Idle and Run lead to
  // Idle and back to Run. From Idle, an Idle trigger has no transition to take and must not act
  // later, once Run is entered.
  const std::pair<std::vector<std::string_view>, std::string_view> steps[] = {
      {{"Idle"}, "Idle"}, {{"Run"}, "Run"},          {{"Idle", "Run"}, "Run"},
      {{"Idle"}, "Idle"}, {{"Run", "Idle"}, "Idle"}, {{"Idle", "Unknown", "Run"}, "Run"}};
  for (const auto& [triggers, state] : steps) {
    for (const std::string_view trigger : triggers) dino.SetTrigger(trigger);
    // The second frame gives a trigger that wrongly lingered the chance to show.
    Frames(2);
    EXPECT_EQ(dino.CurrentState(), state) << testing::PrintToString(triggers);
  }
  Named("Dino").SetActive(false);
  EXPECT_EQ(dino.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, WaitsForConditionsAndExitTimeAndMovesObjectsFromTheirRest) {
  Animator& dino = StartDino();
  dino.SetInteger("animation", 2);
  Frames();
  EXPECT_EQ(dino.CurrentState(), "Idle");
  dino.SetBool("IsAngry", true);
  Frames();
  dino.SetBool("IsAngry", false);
  // The condition to leave already holds, but the exit time of 1.5 keeps the state. The clip ends
  // at 1 without looping, so the lid stays at its rest (1, 0, 0) plus (0, 2, 0).
  Wait(1.4);
  EXPECT_EQ(Named<Bell>("Dino").heard, "in ");
  EXPECT_LT(glm::distance(Named("Lid").Position(), Vec3(1, 2, 0)), 0.001);
  Wait(0.2);
  EXPECT_EQ(Named<Bell>("Dino").heard, "in out ");
  // The fade to Idle is under way, so any height from 0.2 to 1.8 will do.
  EXPECT_NEAR(Named("Lid").Position().y, 1, 0.8);
  Wait(0.2);
  EXPECT_EQ(Named("Lid").Position(), Vec3(1, 0, 0));
}

TEST_F(AnimatorTest, TurnsPartsAboutTheirPivotsAtItsSpeedAndHoldsWhileDisabled) {
  const Mesh mesh{.parts = {{}, {"leg", 0, {1, 0, 0}}, {"foot", 1, {1, 0, 1}}}};
  Animator& dino = StartDino();
  dino.Play("Run", 0);
  dino.SetFloat("Multiplier", -0.5F);
  // Half a second at speed -0.5 turns the leg by -90 degrees, a quarter of its 360 backwards.
  Wait(0.5);
  dino.SetEnabled(false);
  Wait(0.3);
  std::vector<Mat4> parts;
  dino.FillPose(mesh, parts);
  ASSERT_EQ(parts.size(), 3);
  EXPECT_EQ(parts[0], Mat4(1));
  // The foot has no motion of its own and follows the leg. The point lies (0, 0, 2) from the leg's
  // pivot, which turns to (-2, 0, 0) and lands at (-1, 0, 0).
  EXPECT_LT(glm::distance(Vec3(parts[2] * Vec4(1, 0, 2, 1)), Vec3(-1, 0, 0)), 0.001);
}

TEST_F(AnimatorTest, FaultyContentStopsTheStart) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"(animate(Clip { spin(child "Wheel", 1) }))", "Wheel"},
      {R"(animate(Clip { turnKeys("jaw", { { 0.5, 0 }, { 0.2, 1 } }) }))", "must rise"},
      {R"(Animator { controller = AnimatorController { state "A" {}, transition { to = "B" } } })", "no state \"B\""}};
  for (const auto& [component, fault] : cases) {
    EXPECT_THAT(StartFault(fmt::format("object 'Dino' {{ {} }}", component)), testing::HasSubstr(fault));
  }
}

}  // namespace
}  // namespace cove
