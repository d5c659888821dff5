/*
 * Turns a clip's progress, counted in cycles, into departures from rest. Each track works out one
 * value from its form and adds it to a pose, so several tracks can act on the same part or object.
 * Which tracks move which parts is worked out once per mesh and kept, with pointers into the track
 * list, which must therefore stay as it is after reading.
 */
#include "engine/motion/clip.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>
#include <utility>

#include "engine/draw/mesh.h"

namespace cove {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr double kFullTurn = 360;
/// Keeps a clip that does not loop on its last key, where a whole cycle would wrap to the first.
constexpr double kJustBeforeTheEnd = 1 - 1e-6;

/// As `FromEuler`, with no turns worked out about the axes that a track leaves alone, as most do.
Quat Turn(Vec3 degrees) {
  if (degrees.y == 0 && degrees.z == 0) return glm::angleAxis(glm::radians(degrees.x), kRight);
  if (degrees.x == 0 && degrees.z == 0) return glm::angleAxis(glm::radians(degrees.y), kUp);
  if (degrees.x == 0 && degrees.y == 0) return glm::angleAxis(glm::radians(degrees.z), kForward);
  return FromEuler(degrees);
}

}  // namespace

void Track::Describe(Fields& fields) {
  fields("part", _part);
  fields("object", _object);
  fields("channel", _channel);
  fields("form", _form);
  fields("times", _times);
  fields("lag", _lag);
  if (_form == TrackForm::Keys) {
    fields("ease", _ease);
    ReadKeys(fields.TakeRequired("keys"));
  } else {
    fields.Required("amount", _amount);
  }
}

void Track::ReadKeys(const Field& keys) {
  for (std::size_t i = 0; i < keys.ItemCount(); ++i) {
    const Field key = keys.Item(i);
    if (key.ItemCount() != 2) key.FailExpecting("{ share of the clip, value }");
    const auto at = key.Item(0).As<float>();
    // Strictly rising times keep KeyedValue from dividing by 0.
    if (at < 0 || at > 1 || (i > 0 && at <= _keys.back().at)) key.Fail("the keys' times must rise from 0 to 1");
    _keys.push_back({at, key.Item(1).As<Vec3>()});
  }
  if (_keys.empty()) keys.FailExpecting("at least one key");
}

Vec3 Track::KeyedValue(float share) const {
  // Finds the first key after `share`. With keys at 0.2 and 0.6, a share of 0.3 is a quarter of
  // the way before easing; below 0.2 the first value holds, from 0.6 on the last.
  const auto next = std::ranges::upper_bound(_keys, share, {}, &Key::at);
  if (next == _keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == _keys.end()) return last.value;
  return glm::mix(last.value, next->value, Eased(_ease, (share - last.at) / (next->at - last.at)));
}

Vec3 Track::ValueAt(double cycles) const {
  // At 1.25 cycles, with `_times` 2 and `_lag` 0.25, this is 2.25 and the share 0.25, where a wave
  // peaks. Rounding down keeps the share positive when playing backwards: -0.25 gives 0.75.
  const double own = cycles * _times - _lag;
  const auto share = static_cast<float>(own - std::floor(own));
  const Vec3 rest(_channel == Channel::Scale ? 1 : 0);
  switch (_form) {
    case TrackForm::Hold:
      // Not added to `rest`, so for a scale the amount is the factor itself, whereas a wave of 0.1
      // goes between 0.9 and 1.1.
      return _amount;
    case TrackForm::Wave:
      return rest + _amount * std::sin(2 * kPi * share);
    case TrackForm::Hop:
      return rest + _amount * std::sin(kPi * share);
    case TrackForm::Spin:
      // A rotation uses the whole count, so 90 degrees per cycle carries on: 5.5 cycles make 495,
      // reduced to 135. Other channels start again with each cycle.
      return _channel == Channel::Rotation ? Vec3(glm::mod(glm::dvec3(_amount) * own, kFullTurn))
                                           : rest + _amount * share;
    case TrackForm::Keys:
      return KeyedValue(share);
  }
  return rest;
}

void Track::Apply(double cycles, Pose& pose) const {
  const Vec3 value = ValueAt(cycles);
  switch (_channel) {
    case Channel::Rotation:
      // Turns do not commute, so the order of a clip's tracks matters here.
      pose.rotation *= Turn(value);
      break;
    case Channel::Position:
      pose.position += value;
      break;
    case Channel::Scale:
      pose.scale *= value;
      break;
  }
}

void Clip::Describe(Fields& fields) {
  fields("seconds", _seconds);
  fields("loop", _loop);
  fields.Expect(_seconds > 0, "a clip's seconds must be above 0");
  fields.TakeItems().ForEachRecord([this](const Field& track) {
    if (track.Kind() != "track") track.FailExpecting("a track, such as swing or bob");
    Read(track, _tracks.emplace_back());
  });
}

// Without the limit, a clip at exactly 1 cycle would have a share of 0 and show its start again.
// Playing backwards from 0 stays at 0.
double Clip::Limited(double cycles) const { return _loop ? cycles : std::clamp(cycles, 0.0, kJustBeforeTheEnd); }

const std::vector<Clip::Binding>& Clip::BindingsFor(const Mesh& mesh) const {
  {
    const std::shared_lock reading(_bindingsMutex);
    if (const auto found = _bindings.find(&mesh); found != _bindings.end()) return found->second;
  }
  std::vector<Binding> bindings;
  for (const Track& track : _tracks) {
    if (!track.ObjectPath().empty()) continue;
    for (std::size_t part = 0; part < mesh.parts.size(); ++part) {
      // A track without a part name takes part 0, which carries the others; a name shared by
      // several parts binds them all.
      if (track.PartName().empty() ? part == 0 : track.PartName() == mesh.parts[part].name) {
        bindings.push_back({&track, part});
      }
    }
  }
  // The list is built without a lock. The reference returned outlives the lock, because an
  // unordered_map does not move its elements when it grows and nothing here erases them.
  const std::scoped_lock writing(_bindingsMutex);
  // Another thread may have bound the same mesh meanwhile; either list is the same.
  return _bindings.try_emplace(&mesh, std::move(bindings)).first->second;
}

void Clip::PoseParts(const Mesh& mesh, double cycles, std::span<Pose> parts) const {
  for (const Binding& binding : BindingsFor(mesh)) binding.track->Apply(Limited(cycles), parts[binding.part]);
}

Pose Clip::PoseObject(std::string_view path, double cycles) const {
  Pose pose;
  for (const Track& track : _tracks) {
    // An empty path would match the tracks meant for mesh parts; NoteObjectTargets leaves such
    // paths out.
    if (track.ObjectPath() == path) track.Apply(Limited(cycles), pose);
  }
  return pose;
}

}  // namespace cove
