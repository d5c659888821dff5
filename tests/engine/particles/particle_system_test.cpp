/*
 * Runs particle effects from scene text and judges them by the quads they paint: how many there
 * are and where they lie. Each test starts its scene through StartWith, lets time pass and reads
 * Seen, which paints afresh on each call and so shows that very moment.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/clock.h"
#include "engine/draw/view.h"
#include "support/engine_test.h"

namespace cove {
namespace {

class Particles : public EngineTest {
 protected:
  ParticleSystem& StartWith(std::string_view fields) {
    files["sprites/dot.svg"] = R"(<svg width="8" height="8"></svg>)";
    // fmt turns the doubled braces into single ones. The fields are an argument, so the braces
    // inside them are not read as a format.
    Start(fmt::format(R"(object "Fx" {{ ParticleSystem {{ {} }} }})", fields));
    return Named<ParticleSystem>("Fx");
  }

  /// The middle of each particle, as seen along z.
  static std::vector<Vec2> Seen() {
    // 1000 pixels show 2 * 500 units, so a pixel is a unit, and taking 500 off a pixel place puts
    // the world's origin at 0.
    const View view{.eye = {0, 0, -10}, .halfHeight = 500, .screenSize = Vec2(1000)};
    Overlay overlay;
    PaintWorldParticles(overlay, view);
    std::vector<Vec2> places;
    for (const auto& shape : overlay) {
      const auto& corners = std::get<OverlayQuad>(shape).corners;
      // Corners 0 and 2 lie opposite each other, so their mean is the middle even of a turned
      // quad.
      places.push_back((corners[0].position + corners[2].position) / 2.0F - 500.0F);
    }
    return places;
  }
};

TEST_F(Particles, BurstFliesFallsAndEndsAndPlayingAgainAddsToIt) {
  auto& system = StartWith(R"(emitter { sprite = "dot", burst = 3, life = 2, speed = 10, gravity = 4 })");
  Wait(1);
  ASSERT_EQ(Seen().size(), 3);
  // After 1 s a particle has risen 10 * 1 and lost 4 * 1 * 1 / 2 = 2 to gravity.
  EXPECT_NEAR(Seen().front().y, 10 - 2, 0.2);

  system.Play();
  system.Play();
  Wait(0.5);
  // Two calls with no frame between them add one burst of 3, not two, to the 3 that are still
  // flying.
  EXPECT_EQ(Seen().size(), 6);
  Wait(1);
  EXPECT_EQ(Seen().size(), 3);
  EXPECT_TRUE(system.IsPlaying());
  Wait(0.6);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, LoopRunsOnceUntilStoppedAndStartsAfreshWhenEnabled) {
  auto& system = StartWith(R"(loop = true, emitter { sprite = "dot", rate = 10, life = 1 })");
  system.Play();
  Wait(5.05);
  // Ten a second that live for 1 s make 10 at a time; had the second Play started another loop,
  // there would be 20.
  EXPECT_EQ(Seen().size(), 10);
  system.Stop();
  Wait(0.5);
  EXPECT_EQ(Seen().size(), 5);

  Named("Fx").SetActive(false);
  EXPECT_FALSE(system.IsPlaying());
  Named("Fx").SetActive(true);
  // The 5 from before are gone, and the new run shows its first particle without waiting for a
  // frame.
  EXPECT_EQ(Seen().size(), 1);
}

TEST_F(Particles, FollowTheObjectAndTheGameClockUnlessToldOtherwise) {
  const std::pair<std::string, Vec2> cases[] = {
      {"", {50, 0.5F}}, {"worldSpace = true,", {0, 0.5F}}, {"realTime = true,", {50, 1.5F}}};
  for (const auto& [option, place] : cases) {
    StartWith(option + R"(emitter { sprite = "dot", burst = 1, life = 9, speed = 1 })");
    Wait(0.5);
    Named("Fx").SetPosition({50, 0, 0});
    Time().SetScale(0);
    Wait(1);
    // The particle rose 0.5 before the clock stopped; in real time it rises for 1 s more, to 1.5.
    // In world space it stays at x = 0 when the object leaves for 50. The later cases also need
    // Start to set the time scale back to 1.
    EXPECT_LT(glm::distance(Seen().at(0), place), 0.1F) << option;
  }
}

TEST_F(Particles, AreSeenWhereverTheyFlyFromOutOfView) {
  // The view reaches 500 to each side. Particles that fly in from beyond it, or that stay in it as the effect moves
  // on, are seen.
  const std::pair<std::string, Vec3> cases[] = {
      {R"(emitter { sprite = "dot", burst = 1, life = 9, speed = 300, direction = { -1, 0, 0 } })", {700, 0, 0}},
      {R"(emitter { sprite = "dot", burst = 1, life = 9, gravity = 200 })", {0, 600, 0}},
      {R"(emitter { sprite = "dot", burst = 1, life = 9, size = 300, offset = { -150, 0, 0 } })", {800, 0, 0}},
      {R"(worldSpace = true, emitter { sprite = "dot", burst = 1, life = 9 })", {0, 0, 0}},
  };
  for (const auto& [fields, start] : cases) {
    StartWith(fields);
    Named("Fx").SetPosition(start);
    Wait(0.1);
    if (fields.starts_with("worldSpace")) Named("Fx").SetPosition({5000, 0, 0});
    Wait(1.2);
    // At 1.3 s the first has flown from 700 to 700 - 300 * 1.3 = 310, and the second has fallen
    // from 600 to 600 - 100 * 1.69 = 431, both within 500. The last stays near the origin while
    // its object is at 5000.
    EXPECT_EQ(Seen().size(), 1) << fields;
  }
}

}  // namespace
}  // namespace cove
