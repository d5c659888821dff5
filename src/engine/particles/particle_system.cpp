/*
 * Keeps an effect as a few runs, each a start time and an emission plan, and asks the emitters for
 * particles when it is drawn. Play adds a run, Stop cuts the plans short and Clear drops them,
 * while IsPlaying compares the clock with the emitters' last moments. For particles that stay
 * behind, LeaveFootprints records the object's path during play, and PositionAt reads from it
 * where a particle left.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/action_list.h"

namespace cove {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
/// Keeps the bursts of a button that is held down from piling up.
constexpr std::size_t kMostRuns = 4;
constexpr Seconds kFootprintInterval{0.1};

}  // namespace

void ParticleSystem::Play() {
  if (!IsActive()) return;
  if (!_runs.empty()) {
    const Run& latest = _runs.back();
    // A run stopped in the frame it began has an end of 0, so it does not block a new one. A
    // stopped loop has a finite end and can be played again too.
    const bool hasJustBegun = latest.start == Now() && latest.plan.end > 0;
    if (hasJustBegun || latest.plan.end == kForever) return;
  }
  // Finished runs go first, so that the limit does not cost a run that is still seen.
  std::erase_if(_runs, [this](const Run& run) { return IsOver(run); });
  if (_runs.size() == kMostRuns) _runs.erase(_runs.begin());
  _runs.push_back({.start = Now() - (_loop && _prewarm ? LongestLife() : 0),
                   .plan = {.seed = Random().Bits(), .cycle = _duration, .end = _loop ? kForever : _duration}});
  if (_worldSpace && !_tracking.IsRunning()) _tracking = StartRoutine(this, LeaveFootprints());
}

void ParticleSystem::Stop() {
  // The end counts from the run's start: stopped at 12.5, a run from 10 ends at 2.5. The minimum
  // keeps a later Stop from extending it.
  for (Run& run : _runs) run.plan.end = std::min(run.plan.end, Now() - run.start);
}

void ParticleSystem::Clear() {
  _runs.clear();
  _tracking.Stop();
}

bool ParticleSystem::IsPlaying() const {
  return !std::ranges::all_of(_runs, [this](const Run& run) { return IsOver(run); });
}

void ParticleSystem::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("duration", _duration);
  fields("loop", _loop);
  fields("playOnEnable", _playOnEnable);
  fields("prewarm", _prewarm);
  fields("realTime", _realTime);
  fields("worldSpace", _worldSpace);
  fields("fillsView", _fillsView);
  fields.TakeItems().ForEachRecord([this](const Field& emitter) { Read(emitter, _emitters.emplace_back()); });
  fields.Expect(_duration > 0, "the duration must be above 0");
  for (const Emitter& emitter : _emitters) {
    // Nothing is born at or after the end, so with a longer delay a single run would show nothing
    // of this emitter.
    fields.Expect(emitter.delay < _duration, "an emitter's delay must be shorter than the duration");
    fields.Expect(!_fillsView || (emitter.area.x > 0 && emitter.area.z > 0), "only an area can fill the view");
  }
}

void ParticleSystem::Offer(Operations& operations) {
  Graphic::Offer(operations);
  operations("Play", [this] { Play(); });
  operations("Stop", [this] { Stop(); });
  operations("Clear", [this] { Clear(); });
}

void ParticleSystem::OnEnable() {
  if (_playOnEnable) Play();
}

double ParticleSystem::Now() const { return _realTime ? Time().RealNow() : Time().Now(); }

bool ParticleSystem::IsOver(const Run& run) const {
  return std::ranges::all_of(_emitters,
                             [&](const Emitter& emitter) { return Now() - run.start >= emitter.LastMoment(run.plan); });
}

float ParticleSystem::LongestLife() const {
  float longest = 0;
  for (const Emitter& emitter : _emitters) longest = std::max(longest, emitter.life.max);
  return longest;
}

void ParticleSystem::ForEachParticle(std::size_t emitter, const Visit& visit) const {
  for (const Run& run : _runs) {
    EmissionPlan plan = run.plan;
    // The odd factors 1, 3, 5 and so on are there so that the emitters of one run do not draw
    // alike.
    plan.seed *= 2 * emitter + 1;
    _emitters[emitter].ForEachParticle(plan, Now() - run.start, visit);
  }
}

Routine ParticleSystem::LeaveFootprints() {
  _footprints.clear();
  while (IsPlaying()) {
    // The trimming goes by the second footprint, so the first may be older than the longest life
    // and still serve PositionAt as the earlier end.
    _footprints.push_back({Now(), Position()});
    while (_footprints.size() > 1 && _footprints[1].time < Now() - LongestLife()) _footprints.pop_front();
    co_await kFootprintInterval;
  }
}

Vec3 ParticleSystem::PositionAt(double time) const {
  if (_footprints.empty()) return Position();
  const auto later = std::ranges::upper_bound(_footprints, time, {}, &Footprint::time);
  if (later == _footprints.begin()) return later->position;
  const Footprint& from = *std::prev(later);
  const Footprint to = later != _footprints.end() ? *later : Footprint{Now(), Position()};
  // The newest footprint may be from this very moment, which would make the division one by 0.
  if (to.time <= from.time) return to.position;
  return glm::mix(from.position, to.position, static_cast<float>((time - from.time) / (to.time - from.time)));
}

}  // namespace cove
