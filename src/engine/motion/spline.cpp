/*
 * Turns a few points into a list of evenly spaced frames that can be looked up by share of length.
 * The constructor does all the heavy work in a fixed order: it drops repeated points, traces a
 * fine curve, measures it, spaces it evenly, sets the forward directions, carries the up direction
 * along and lastly adds roll and bank. Each stage relies on the one before. Lookups afterwards
 * only blend two neighbouring frames. `_frames` holds at least one frame, so a lookup has
 * something to return even for a spline without points.
 */
#include "engine/motion/spline.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"

namespace cove {
namespace {

constexpr float kSamePlace = 1e-4F;
constexpr int kStepsPerSpan = 48;
constexpr float kFrameSpacing = 0.2F;
constexpr int kFewestFrames = 32;
constexpr int kMostFrames = 4096;
/// How fast a frame rolls back to level, in radians per unit of length.
constexpr float kLevellingRate = 0.5F;
/// Levelling fades out between these heights of the forward direction, since "level" means nothing straight up.
constexpr float kGentleSlope = 0.75F;
constexpr float kSteepSlope = 0.95F;
/// A bend of this radius gets three quarters of the greatest lean.
constexpr float kBankRadius = 6;
/// A bend is measured over this much of the curve to either side, so that the lean comes and goes gently.
constexpr float kBankReach = 3;

// Two equal neighbours would give `Trace` an interval of 0 to divide by. A closed curve also loses
// a last point that repeats the first, because `Trace` adds the span back to the start by itself.
std::vector<SplinePoint> WithoutRepeats(std::vector<SplinePoint> points, bool closed) {
  const auto same = [](const SplinePoint& a, const SplinePoint& b) {
    return glm::distance(a.position, b.position) < kSamePlace;
  };
  points.erase(std::unique(points.begin(), points.end(), same), points.end());
  if (closed && points.size() > 1 && same(points.front(), points.back())) points.pop_back();
  return points;
}

/// Points close together along the centripetal Catmull-Rom curve, which makes no knots however uneven the spacing.
std::vector<SplinePoint> Trace(const std::vector<SplinePoint>& points, bool closed) {
  const int count = static_cast<int>(points.size());
  // An open curve gets an imagined point beyond each end, the neighbour mirrored through the end
  // point: ends at 0 and 4 give -4 and 8. A closed one wraps round.
  const auto position = [&](int i) {
    if (!closed && i < 0) return 2.0F * points[0].position - points[1].position;
    if (!closed && i >= count) return 2.0F * points[count - 1].position - points[count - 2].position;
    return points[(i + count) % count].position;
  };
  const auto interval = [&](int i) { return std::sqrt(glm::distance(position(i), position(i + 1))); };
  // The slope at point i of the parabola through it and its two neighbours, per unit of
  // `interval`. The nearer neighbour counts for more, which keeps uneven spacing from making
  // loops.
  const auto velocity = [&](int i) {
    const float before = interval(i - 1);
    const float after = interval(i);
    return ((position(i) - position(i - 1)) * (after / before) + (position(i + 1) - position(i)) * (before / after)) /
           (before + after);
  };

  std::vector<SplinePoint> trace{points.front()};
  for (int span = 0; span < (closed ? count : count - 1); ++span) {
    const SplinePoint& from = points[span];
    const SplinePoint& to = points[(span + 1) % count];
    // Both slopes are scaled by this span's own interval, since t runs from 0 to 1 over the span
    // whatever its size.
    const Vec3 leaving = velocity(span) * interval(span);
    const Vec3 arriving = velocity(span + 1) * interval(span);
    // Starts at 1 because step 0 is the point with which the span before ended.
    for (int step = 1; step <= kStepsPerSpan; ++step) {
      const float t = static_cast<float>(step) / kStepsPerSpan;
      const float eased = t * t * (3 - 2 * t);
      trace.push_back({glm::mix(from.position, to.position, eased) + t * (1 - t) * ((1 - t) * leaving - t * arriving),
                       glm::mix(from.roll, to.roll, eased)});
    }
  }
  return trace;
}

std::vector<float> DistancesAlong(const std::vector<SplinePoint>& trace) {
  std::vector<float> distances{0};
  for (std::size_t i = 1; i < trace.size(); ++i) {
    distances.push_back(distances.back() + glm::distance(trace[i - 1].position, trace[i].position));
  }
  return distances;
}

std::vector<SplinePoint> SpaceEvenly(const std::vector<SplinePoint>& trace, const std::vector<float>& distances) {
  // A length of 10 gives 50 steps of 0.2. A length of 2 would give 10 and is raised to 32; beyond
  // about 819 the steps grow longer instead of more numerous.
  const int steps = std::clamp(static_cast<int>(distances.back() / kFrameSpacing), kFewestFrames, kMostFrames);
  std::vector<SplinePoint> even;
  std::size_t next = 1;
  // The end point is added after the loop, since at the full length `next` would run off the list.
  // `next` is never set back, because the distances only grow.
  for (int step = 0; step < steps; ++step) {
    const float distance = distances.back() * static_cast<float>(step) / static_cast<float>(steps);
    while (distances[next] <= distance) ++next;
    // Here `distances[next - 1] <= distance < distances[next]`, so the divisor is above 0 even
    // where traced points coincide.
    const float t = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
    even.push_back({glm::mix(trace[next - 1].position, trace[next].position, t),
                    glm::mix(trace[next - 1].roll, trace[next].roll, t)});
  }
  even.push_back(trace.back());
  return even;
}

Vec3 UnitOr(Vec3 direction, Vec3 fallback) {
  const float length = glm::length(direction);
  return length > 1e-6F ? direction / length : fallback;
}

/// The unit vector nearest to `up` that is at right angles to `forward`.
Vec3 SquaredTo(Vec3 forward, Vec3 up) {
  // The fallbacks matter when `up` lies along `forward` and nothing is left of it after the
  // subtraction.
  return UnitOr(up - forward * glm::dot(up, forward), UnitOr(glm::cross(forward, kRight), kUp));
}

// Turns up towards the right for positive angles and leaves `forward` alone. The banking loop in
// the constructor relies on that.
void Roll(SplineFrame& frame, float radians) {
  frame.up = frame.up * std::cos(radians) + frame.Right() * std::sin(radians);
}

// The angle that `Roll` needs to bring the frame's up as near to `up` as it can get, from -pi to
// pi.
float RollTowards(const SplineFrame& frame, Vec3 up) {
  return std::atan2(glm::dot(up, frame.Right()), glm::dot(up, frame.up));
}

/// Sets every up: carried on from the frame before, and eased to level, or to upside down at the top of a loop.
void CarryUp(std::vector<SplineFrame>& frames, float spacing, bool closed) {
  Vec3 up = kUp;
  for (SplineFrame& frame : frames) {
    frame.up = SquaredTo(frame.forward, up);
    // On level track with a spacing of 0.2 this allows 0.1 radians per frame; from a slope of 0.95
    // on it allows none.
    const float limit =
        kLevellingRate * spacing * (1 - glm::smoothstep(kGentleSlope, kSteepSlope, std::abs(frame.forward.y)));
    Roll(frame, std::clamp(RollTowards(frame, frame.up.y < 0 ? -kUp : kUp), -limit, limit));
    up = frame.up;
  }
  if (!closed) return;
  // The last frame of a closed curve lies on the first, but its up may have drifted. The
  // difference is shared out: over 100 steps, 0.5 radians become 0.005 more on each frame, so that
  // the seam doesn't show.
  const float twist = RollTowards(frames.back(), frames.front().up) / static_cast<float>(frames.size() - 1);
  for (std::size_t i = 0; i < frames.size(); ++i) Roll(frames[i], twist * static_cast<float>(i));
}

}  // namespace

Spline::Spline(const std::vector<SplinePoint>& points, bool closed, float bank) : _closed(closed) {
  const std::vector<SplinePoint> distinct = WithoutRepeats(points, closed);
  // Leaves the single default frame and a length of 0, which `At` and `AtDistance` both allow for.
  if (distinct.size() < 2) {
    if (!distinct.empty()) _frames.front().position = distinct.front().position;
    return;
  }
  const std::vector<SplinePoint> trace = Trace(distinct, closed);
  const std::vector<float> distances = DistancesAlong(trace);
  const std::vector<SplinePoint> even = SpaceEvenly(trace, distances);
  _length = distances.back();

  const int last = static_cast<int>(even.size()) - 1;
  const float spacing = _length / static_cast<float>(last);
  // On a closed curve the last frame repeats the first, so indices wrap by `last` and not by the
  // number of frames: with 50, -1 becomes 49 and 51 becomes 1.
  const auto index = [&](int i) { return closed ? (i % last + last) % last : std::clamp(i, 0, last); };
  _frames.resize(even.size());
  for (int i = 0; i <= last; ++i) {
    _frames[i].position = even[i].position;
    _frames[i].forward = UnitOr(even[index(i + 1)].position - even[index(i - 1)].position, kForward);
  }
  // Must come before roll and bank are added, or levelling would work against the lean.
  CarryUp(_frames, spacing, closed);

  // At a length of 10, 3 / 0.2 asks for 15 frames but 50 / 8 allows only 6. `last` is at least 32,
  // so the upper limit never falls below the lower.
  const int reach = std::clamp(static_cast<int>(kBankReach / spacing), 1, last / 8);
  for (int i = 0; i <= last; ++i) {
    const Vec3 turn = _frames[index(i + reach)].forward - _frames[index(i - reach)].forward;
    // The change of direction per unit of length, counted only sideways, so hills cause no lean.
    // It is positive in a bend to the right.
    const float bend = glm::dot(turn, _frames[i].Right()) / (2 * static_cast<float>(reach) * spacing);
    // With a bank of 25 and a bend of radius 6, this leans by 25 * tanh(1), about 19 degrees, on
    // top of the point's own roll.
    Roll(_frames[i], glm::radians(even[i].roll + bank * std::tanh(bend * kBankRadius)));
  }
}

void Spline::Describe(Fields& fields) {
  std::vector<SplinePoint> points;
  bool closed = false;
  float bank = 0;
  fields("closed", closed);
  fields("bank", bank);
  fields.Items(points);
  *this = Spline(points, closed, bank);
  fields.Expect(_length > 0, "a spline needs two different points");
}

SplineFrame Spline::At(float share) const {
  if (_frames.size() < 2 || !std::isfinite(share)) return _frames.front();
  // On a closed spline 1.25 becomes 0.25 and -0.25 becomes 0.75.
  share = _closed ? share - std::floor(share) : std::clamp(share, 0.0F, 1.0F);
  const float place = share * static_cast<float>(_frames.size() - 1);
  // A share of 1 lands on the last frame, which has none after it; the limit makes it t = 1 of the
  // last pair.
  const std::size_t index = std::min(static_cast<std::size_t>(place), _frames.size() - 2);
  const float t = place - static_cast<float>(index);
  const SplineFrame& from = _frames[index];
  const SplineFrame& to = _frames[index + 1];
  const Vec3 forward = UnitOr(glm::mix(from.forward, to.forward, t), from.forward);
  // Blending two ups leaves them neither of unit length nor square to the blended forward.
  return {glm::mix(from.position, to.position, t), forward, SquaredTo(forward, glm::mix(from.up, to.up, t))};
}

void Read(const Field& field, SplinePoint& out) {
  // Three items leave the roll at 0.
  const Vec4 values = field.ItemCount() == 3 ? Vec4(field.As<Vec3>(), 0) : field.As<Vec4>();
  out = {Vec3(values), values.w};
}

}  // namespace cove
