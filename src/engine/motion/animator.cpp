/*
 * Each step advances the clock of the current state and of the state it fades from, takes the
 * transitions that are due, then moves the child objects. Mesh parts wait for FillPose, which
 * works out their matrices from the same clocks. Parameters are floats under the controller's own
 * indices, and a changed value only marks the transitions to be looked at in the next step. The
 * controller must be read before all else, because the playbacks point at its states.
 */
#include "engine/motion/animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/draw/mesh.h"
#include "engine/motion/animator_controller.h"
#include "engine/scene/action_list.h"

namespace cove {
namespace {

/// `fade` is what is left of `previous`.
Pose CrossFade(const Pose& previous, const Pose& current, float fade) {
  const float t = Eased(Ease::InOutSine, 1 - fade);
  return {glm::mix(previous.position, current.position, t), Blend(previous.rotation, current.rotation, t),
          glm::mix(previous.scale, current.scale, t)};
}

Mat4 AboutPivot(Pose departure, Vec3 pivot) {
  // Corrects the shift so that the turn and the scale leave the pivot in place; otherwise they
  // would act about the model's origin.
  departure.position = pivot + departure.Apply(-pivot);
  return departure.Matrix();
}

Object* FindTarget(Object& root, std::string_view path) { return path == "." ? &root : root.Find(path); }

}  // namespace

void Animator::SetFloat(std::string_view name, float value) {
  const std::optional<std::size_t> parameter = _controller->FindParameter(name);
  // An equal value changes nothing and returns early. SetTrigger passes a new number each time, so
  // a trigger set again gets through and moves to the back of the order.
  if (!parameter || _values[*parameter] == value) return;
  _values[*parameter] = value;
  _mayTransit = true;
  RefreshRate();
}

float Animator::GetFloat(std::string_view name) const {
  const std::optional<std::size_t> parameter = _controller->FindParameter(name);
  return parameter ? _values[*parameter] : 0;
}

void Animator::SetSpeed(float speed) {
  _speed = speed;
  RefreshRate();
}

bool Animator::Play(std::string_view state, float fadeSeconds) {
  const AnimatorState* wanted = _controller->FindState(state);
  if (wanted != nullptr && wanted != _current.state) Enter(*wanted, fadeSeconds);
  return wanted != nullptr;
}

bool Animator::HasState(std::string_view state) const { return _controller->FindState(state) != nullptr; }

std::string_view Animator::CurrentState() const { return _current.state->name; }

void Animator::FillPose(const Mesh& mesh, std::vector<Mat4>& parts) const {
  // Shared by all animators of a thread, so that drawing allocates nothing.
  thread_local std::vector<Pose> current;
  thread_local std::vector<Pose> previous;
  const auto sample = [&mesh](const Playback& playback, std::vector<Pose>& poses) {
    poses.assign(mesh.parts.size(), Pose{});
    if (const Clip* clip = playback.state->clip) clip->PoseParts(mesh, playback.cycles, poses);
  };
  sample(_current, current);
  if (_fade > 0) sample(_previous, previous);

  parts.resize(mesh.parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Mat4 own =
        AboutPivot(_fade > 0 ? CrossFade(previous[i], current[i], _fade) : current[i], mesh.parts[i].pivot);
    // Each parent must stand before its children in `mesh.parts`, so that its matrix is already
    // complete here. Part 0 is the root, whose `parent` is not read.
    parts[i] = i == 0 ? own : parts[mesh.parts[i].parent] * own;
  }
}

void Animator::OnFirstRun() {
  for (const auto& target : _controller->ObjectTargets()) {
    Object* object = FindTarget(GetObject(), target.path);
    // An entry is added even when no object is found, because MoveObjects pairs `_objects[i]` with
    // `ObjectTargets()[i]`.
    _objects.push_back({object, object != nullptr ? object->LocalPose() : Pose{}});
  }
  if (!_randomStart) return;
  _startAt = Random().Value();
  if (_current.state == &_controller->FirstState()) _current.cycles = _startAt;
}

void Animator::OnDisable() {
  if (!GetObject().IsActive()) Rewind();
}

void Animator::OnFrame() {
  const float seconds = _realTime ? Time().RealDelta() : Time().Delta();
  _current.cycles += seconds * _current.cyclesPerSecond;
  if (_fade > 0) {
    _previous.cycles += seconds * _previous.cyclesPerSecond;
    // Enter sets `_fade` to 1 only for a fade above 0 seconds, so this never divides by 0. With
    // 0.15 seconds, a step of 0.05 takes away a third.
    _fade -= seconds / _fadeSeconds;
  }
  if (_mayTransit) TakeTransitions();
  if (!_objects.empty()) MoveObjects();
}

void Animator::Rewind() {
  _current = {&_controller->FirstState(), _startAt};
  _fade = 0;
  _mayTransit = true;
  for (std::size_t i = 0; i < _controller->Parameters().size(); ++i) {
    if (_controller->Parameters()[i].isTrigger) _values[i] = 0;
  }
  RefreshRate();
}

void Animator::RefreshRate() {
  const AnimatorState& state = *_current.state;
  const float multiplier = state.speedParameter ? _values[*state.speedParameter] : 1;
  // Without a clip, a cycle lasts one second. A clip of 2 seconds with a state speed of 1.5, a
  // parameter at 0.5 and `_speed` at 1 gives 0.375 cycles per second.
  _current.cyclesPerSecond = _speed * state.speed * multiplier / (state.clip != nullptr ? state.clip->Seconds() : 1);
}

void Animator::Enter(const AnimatorState& state, float fadeSeconds) {
  const AnimatorState& left = *_current.state;
  // When one fade interrupts another, the new one starts from whichever state still shows more.
  if (_fade < 0.5F) _previous = _current;
  _fade = fadeSeconds > 0 ? 1 : 0;
  _fadeSeconds = fadeSeconds;
  _current = {&state};
  _mayTransit = true;
  RefreshRate();
  // Emitted last, so that listeners to either signal already find the new state in CurrentState.
  stateLeft.Emit(left.name);
  stateEntered.Emit(state.name);
}

void Animator::TakeTransitions() {
  // Bounded, since conditions that contradict each other would go round for ever.
  for (std::size_t taken = 0; taken < kMostParameters; ++taken) {
    const Transition* transition = NextTransition();
    if (transition == nullptr) break;
    if (transition->trigger) {
      // Copied, because the loop sets this very value to 0 and would compare later triggers with
      // that. It clears this trigger and those set before it: of 1, 2 and 3, taking 2 leaves only
      // 3 for the next state.
      const float order = _values[*transition->trigger];
      for (std::size_t i = 0; i < _controller->Parameters().size(); ++i) {
        if (_controller->Parameters()[i].isTrigger && _values[i] <= order) _values[i] = 0;
      }
    }
    Enter(*transition->to, transition->fade);
  }
  DropIdleTriggers();
  // A transition that lacks only its exit time keeps the flag up, so it is looked at again in each
  // step.
  _mayTransit = std::ranges::any_of(_current.state->transitions, [this](const auto& way) { return IsWanted(way); });
  // With no transition wanted, DropIdleTriggers has just cleared each trigger, so the numbering
  // can start again.
  if (!_mayTransit) _triggersSet = 0;
}

bool Animator::IsWanted(const Transition& transition) const {
  if (transition.trigger && _values[*transition.trigger] == 0) return false;
  return std::ranges::all_of(transition.tests,
                             [this](const ParameterTest& test) { return test.HoldsFor(_values[test.parameter]); });
}

const Transition* Animator::NextTransition() const {
  // Transitions without a trigger come last: with triggers 3 and 5 set and a count of 5, the
  // orders are 3, 5 and 6. On a tie the first in the content wins.
  const auto order = [this](const Transition& way) { return way.trigger ? _values[*way.trigger] : _triggersSet + 1; };
  const Transition* next = nullptr;
  for (const Transition& way : _current.state->transitions) {
    // The absolute value lets a state that plays backwards reach its exit time: -1 cycles passes
    // an exit time of 1.
    if (!IsWanted(way) || std::abs(_current.cycles) < way.exitTime.value_or(0)) continue;
    if (next == nullptr || order(way) < order(*next)) next = &way;
  }
  return next;
}

void Animator::DropIdleTriggers() {
  for (std::size_t i = 0; i < _controller->Parameters().size(); ++i) {
    // IsWanted leaves out the exit time, so a trigger may wait for that, but not for a test that
    // fails now.
    const auto waitsForIt = [this, i](const Transition& way) { return way.trigger == i && IsWanted(way); };
    if (_controller->Parameters()[i].isTrigger && std::ranges::none_of(_current.state->transitions, waitsForIt)) {
      _values[i] = 0;
    }
  }
}

void Animator::MoveObjects() {
  for (std::size_t i = 0; i < _objects.size(); ++i) {
    const auto& [object, rest] = _objects[i];
    if (!object) continue;
    const AnimatorController::ObjectTarget& target = _controller->ObjectTargets()[i];
    const auto sample = [&target](const Playback& playback) {
      return playback.state->clip != nullptr ? playback.state->clip->PoseObject(target.path, playback.cycles) : Pose{};
    };
    const Pose departure = _fade > 0 ? CrossFade(sample(_previous), sample(_current), _fade) : sample(_current);
    // Channels that no clip of the controller moves stay as they are. The others are set from
    // `rest`, so that steps do not add up, and a state whose clip leaves the object alone brings
    // it back to rest.
    Pose pose = object->LocalPose();
    if (target.shifts) pose.position = rest.position + departure.position;
    if (target.turns) pose.rotation = rest.rotation * departure.rotation;
    if (target.scales) pose.scale = rest.scale * departure.scale;
    object->SetLocalPose(pose);
  }
}

void Animator::Describe(Fields& fields) {
  fields.Required("controller", _controller);
  fields("speed", _speed);
  fields("startAt", _startAt);
  fields("randomStart", _randomStart);
  fields("realTime", _realTime);
  std::ranges::transform(_controller->Parameters(), _values.begin(), &AnimatorController::Parameter::initialValue);
  Rewind();
}

void Animator::Offer(Operations& operations) {
  operations.With<std::string>("SetTrigger", [this](const std::string& name) { SetTrigger(name); });
  operations.With<std::string>("PlayState", [this](const std::string& state) { Play(state); });
}

void Animator::Check(const ContentCheck& check) const {
  for (const auto& target : _controller->ObjectTargets()) {
    check.Expect(FindTarget(GetObject(), target.path) != nullptr,
                 fmt::format("a clip moves the object \"{}\", which is not below the animator", target.path));
  }
}

void StateBehaviour::Check(const ContentCheck& check) const {
  const Animator* animator = Get<Animator>();
  check.Expect(animator != nullptr && animator->HasState(_state),
               fmt::format("this object has no animator with a state \"{}\"", _state));
}

void StateBehaviour::OnCreate() {
  // Needs an animator on the same object, which Check tests. Rewind emits no signal, so going back
  // to the first state that way calls neither handler.
  Animator& animator = *Get<Animator>();
  animator.stateEntered.Subscribe(this, [this, &animator](std::string_view state) {
    if (state == _state) OnStateEnter(animator);
  });
  animator.stateLeft.Subscribe(this, [this, &animator](std::string_view state) {
    if (state == _state) OnStateExit(animator);
  });
}

}  // namespace cove
