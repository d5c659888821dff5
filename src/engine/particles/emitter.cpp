/*
 * Works out an emitter's particles from a seed and a time alone, so the same moment gives the same
 * particles however often it is asked for. ForEachParticle finds the recent births of the bursts
 * and of the steady stream, makes a seed from each birth's number and passes it to Evaluate, which
 * draws the particle's values and says whether it is to be seen. LastMoment tells callers when
 * nothing can be left.
 */
#include "engine/particles/emitter.h"

#include <algorithm>
#include <numbers>

#include "engine/core/random.h"
#include "engine/modelling/model.h"

namespace cove {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSwingsPerSecond = 0.4F;
/// Tells the seeds of a burst's particles from those of the steady stream.
constexpr std::uint64_t kBurstSeeds = 1ULL << 62U;

// With keys 0, 1 and 3 a share of 0.75 gives `at` 1.5, halfway between the last two, so 2. The
// share must be from 0 to below 1.
template <class T>
T Sample(const std::vector<T>& keys, float share, T none) {
  if (keys.empty()) return none;
  const float at = share * static_cast<float>(keys.size() - 1);
  const auto before = static_cast<std::size_t>(at);
  const std::size_t after = std::min(before + 1, keys.size() - 1);
  return keys[before] + (keys[after] - keys[before]) * (at - static_cast<float>(before));
}

/// Calls `visit(number, age)` for the events, one each `interval` from `first` up to `end`, that are at most `oldest`.
template <class Visit>
void ForEachRecent(double first, double interval, double end, double time, double oldest, Visit visit) {
  // Skips to the first event that is young enough: with `first` 0, interval 0.5, time 3.2 and
  // oldest 1, 4.4 rounds up to number 5, born at 2.5. The 0 keeps a negative number out of the
  // unsigned cast.
  for (auto number = static_cast<std::uint64_t>(std::max(std::ceil((time - oldest - first) / interval), 0.0));;
       ++number) {
    const double birth = first + static_cast<double>(number) * interval;
    if (birth > time || birth >= end) return;
    visit(number, static_cast<float>(time - birth));
  }
}

}  // namespace

void Read(const Field& field, Spread& out) {
  const auto ends = field.As<Vec2>();
  if (ends.x > ends.y) field.Fail("the smaller number comes first");
  out = {ends.x, ends.y};
}

void Emitter::Describe(Fields& fields) {
  fields("sprite", sprite);
  fields("model", model);
  fields("shader", shader);
  fields("burst", burst);
  fields("rate", rate);
  fields("delay", delay);
  fields("life", life);
  fields("offset", offset);
  fields("area", area);
  fields("shape", shape);
  fields("direction", direction);
  fields("angle", angle);
  fields("radius", radius);
  fields("speed", speed);
  fields("gravity", gravity);
  fields("drag", drag);
  fields("sway", sway);
  fields("size", size);
  fields("turn", turn);
  fields("spin", spin);
  fields("pointsOutwards", pointsOutwards);
  fields("flutter", flutter);
  fields("colors", colors);
  fields("sizeOverLife", sizeOverLife);
  fields("alphaOverLife", alphaOverLife);
  fields("colorOverLife", colorOverLife);
  fields.Expect(static_cast<bool>(sprite) != (model != nullptr), "an emitter has either a sprite or a model");
  fields.Expect(burst > 0 || rate > 0, "an emitter needs a burst or a rate");
  fields.Expect(life.min > 0, "a particle's life must be above 0");
}

void Emitter::ForEachParticle(const EmissionPlan& plan, double time,
                              const std::function<void(const Particle&)>& visit) const {
  const auto show = [&](std::uint64_t number, float place, float age) {
    const std::uint64_t seed = RandomSequence(plan.seed + number).Bits();
    if (Particle particle; Evaluate(seed, place, age, particle)) visit(particle);
  };
  if (burst > 0) {
    ForEachRecent(delay, plan.cycle, plan.end, time, life.max, [&](std::uint64_t cycle, float age) {
      for (int i = 0; i < burst; ++i) {
        // The places are the middles of equal shares: a burst of 4 gets 0.125, 0.375, 0.625 and
        // 0.875, evenly spaced round a ring and balanced in a fan.
        show(kBurstSeeds + cycle * burst + i, (static_cast<float>(i) + 0.5F) / static_cast<float>(burst), age);
      }
    });
  }
  if (rate > 0) {
    ForEachRecent(delay, 1.0 / rate, plan.end, time, life.max, [&](std::uint64_t number, float age) {
      // Steps of the golden ratio give the places 0, 0.618, 0.236, 0.854 and so on, which spread
      // evenly without a known count.
      show(number, static_cast<float>(glm::fract(static_cast<double>(number) * std::numbers::phi)), age);
    });
  }
}

double Emitter::LastMoment(const EmissionPlan& plan) const {
  // A second burst would come at `delay + cycle`, and births at `end` itself are left out. With
  // delay 0.5, cycle and end 2 and life 1, the last moment is 1.5 instead of 3.
  const bool burstsOnce = rate <= 0 && plan.end <= delay + plan.cycle;
  return (burstsOnce ? delay : plan.end) + life.max;
}

// Which values are drawn, and in what order, depends on the emitter's settings but not on the age,
// so a particle keeps its values from frame to frame. A draw added in between changes those after
// it.
bool Emitter::Evaluate(std::uint64_t seed, float place, float age, Particle& particle) const {
  RandomSequence random(seed);
  const auto draw = [&random](Spread spread) { return random.Between(spread.min, spread.max); };
  const auto drawInCube = [&random] { return Vec3{random.Value(), random.Value(), random.Value()} - 0.5F; };
  const float share = age / draw(life);
  if (share >= 1) return false;

  const Vec3 heading = Heading(place, random.Value());
  // How far a speed of 1 carries against the drag.
  const float coasting = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
  const float phase = random.Value() * kFullTurn;
  const float swing = phase + age * kSwingsPerSecond * kFullTurn;
  particle.age = age;
  particle.origin = offset + area * drawInCube();
  particle.travel = heading * (radius + draw(speed) * coasting);
  if (sway > 0) particle.travel += Vec3(std::sin(swing), 0, std::cos(swing)) * sway;
  // With gravity 10, drag 2 and age 1, `coasting` is 0.43 and the fall 2.84, against 5 without
  // drag.
  particle.fall = gravity * (drag > 0 ? (age - coasting) / drag : age * age / 2);

  particle.size = draw(size) * Sample(sizeOverLife, share, 1.0F);
  particle.turn = draw(turn);
  particle.turn += draw(spin) * age;
  if (pointsOutwards) particle.turn -= glm::degrees(std::atan2(heading.x, heading.y));
  if (model != nullptr) particle.axis = glm::normalize(drawInCube() + Vec3(0, 0.001F, 0));
  if (flutter.max > 0) particle.width = std::cos(phase + draw(flutter) * age * kFullTurn / 2);
  particle.color =
      (colors.empty() ? kWhite : colors[random.Index(colors.size())]) * Sample(colorOverLife, share, kWhite);
  particle.color.a *= Sample(alphaOverLife, share, 1.0F);
  return particle.size > 0 && particle.color.a > 0;
}

Vec3 Emitter::Heading(float place, float chance) const {
  if (shape == EmitterShape::Fan) {
    const float lean = glm::radians(angle) * (2 * place - 1);
    return {std::sin(lean), std::cos(lean), 0};
  }
  // Picking the cosine evenly, not the angle, spreads the directions evenly over the cone's cap;
  // at 180 it runs from -1 to 1, the whole sphere.
  const float along = shape == EmitterShape::Ring ? 0 : glm::mix(std::cos(glm::radians(angle)), 1.0F, chance);
  const float aside = std::sqrt(std::max(1 - along * along, 0.0F));
  const Vec3 aboutUp(std::cos(place * kFullTurn) * aside, along, std::sin(place * kFullTurn) * aside);
  return direction == kUp ? aboutUp : Quat(kUp, glm::normalize(direction)) * aboutUp;
}

}  // namespace cove
