/*
 * Reads the content into states, each with its own list of ways out, and looks states and
 * parameters up by name. Transitions point at their target states, but refer to parameters by
 * index, the one an animator also uses for its values. A parameter comes into being when a state
 * or transition first names it. Only Describe and its helpers change anything, so animators can
 * share the result.
 */
#include "engine/motion/animator_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/motion/animator.h"

namespace cove {

bool ParameterTest::HoldsFor(float actual) const {
  // Exact, which suits the whole numbers that SetBool and SetInteger store. The other two kinds
  // exclude the bound itself.
  if (kind == Kind::Equals) return actual == value;
  return kind == Kind::Above ? actual > value : actual < value;
}

void AnimatorController::Describe(Fields& fields) {
  const Field& items = fields.TakeItems();
  items.ForEachRecord([this](const Field& item) {
    if (item.Kind() != "transition") ReadState(item);
  });
  // A second pass, because a transition may name a state that comes later, and because it keeps
  // pointers into `_states`, which adding another state could leave dangling.
  items.ForEachRecord([this](const Field& item) {
    if (item.Kind() == "transition") ReadTransition(item);
  });
  fields.Expect(!_states.empty(), "a controller needs a state");
  // An animator keeps its values in an array of this fixed size.
  fields.Expect(_parameters.size() <= Animator::kMostParameters,
                fmt::format("a controller has at most {} parameters", Animator::kMostParameters));
}

void AnimatorController::ReadState(const Field& field) {
  if (field.Kind() != "state") field.FailExpecting("a state or a transition");
  AnimatorState state;
  Fields fields(field);
  fields.Required("name", state.name);
  fields.Expect(FindState(state.name) == nullptr, "two states have this name");
  fields("clip", state.clip);
  fields("speed", state.speed);
  if (const std::optional<Field> name = fields.Take("speedParameter")) {
    state.speedParameter = UseParameter(name->Text());
    // Lets the state play at its own speed until the parameter is set; 0 would hold it still.
    _parameters[*state.speedParameter].initialValue = 1;
  }
  fields.Finish();
  if (state.clip != nullptr) NoteObjectTargets(*state.clip);
  _states.push_back(std::move(state));
}

void AnimatorController::ReadTransition(const Field& field) {
  Transition transition;
  Fields fields(field);
  transition.to = &StateNamedBy(fields.TakeRequired("to"));
  const std::optional<Field> fromName = fields.Take("from");
  const AnimatorState* from = fromName ? &StateNamedBy(*fromName) : nullptr;
  if (const std::optional<Field> name = fields.Take("trigger")) {
    transition.trigger = UseParameter(name->Text());
    _parameters[*transition.trigger].isTrigger = true;
  }
  if (const auto tests = fields.Take("when")) ReadTests(*tests, ParameterTest::Kind::Equals, transition);
  if (const auto tests = fields.Take("above")) ReadTests(*tests, ParameterTest::Kind::Above, transition);
  if (const auto tests = fields.Take("below")) ReadTests(*tests, ParameterTest::Kind::Below, transition);
  fields("exitTime", transition.exitTime);
  fields("fade", transition.fade);
  fields.Finish();
  fields.Expect(transition.trigger || transition.exitTime || !transition.tests.empty(),
                "a transition needs a trigger, a condition or an exit time");

  for (AnimatorState& state : _states) {
    // Without `from`, each state but the target gets a copy: among A, B and C, a transition to C
    // is added to A and B. Only a named `from` can lead a state back to itself.
    if (from != nullptr ? &state == from : &state != transition.to) state.transitions.push_back(transition);
  }
}

void AnimatorController::ReadTests(const Field& field, ParameterTest::Kind kind, Transition& transition) {
  Fields fields(field);
  for (const auto& [name, value] : field.AsTable().fields) {
    const Field test = fields.TakeRequired(name);
    const float wanted = test.IsNumber() ? test.As<float>() : static_cast<float>(test.As<bool>());
    transition.tests.push_back({UseParameter(std::string(name)), kind, wanted});
  }
  fields.Finish();
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  const auto found = std::ranges::find(_states, name, &AnimatorState::name);
  return found != _states.end() ? &*found : nullptr;
}

const AnimatorState& AnimatorController::StateNamedBy(const Field& field) const {
  const AnimatorState* state = FindState(field.Text());
  if (state == nullptr) field.Fail(fmt::format("there is no state \"{}\"", field.Text()));
  return *state;
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(_parameters, name, &Parameter::name);
  if (found == _parameters.end()) return std::nullopt;
  return static_cast<std::size_t>(found - _parameters.begin());
}

std::size_t AnimatorController::UseParameter(const std::string& name) {
  // Parameters are only appended, never removed or reordered, so an index once handed out stays
  // right.
  if (const std::optional<std::size_t> known = FindParameter(name)) return *known;
  _parameters.push_back({name});
  return _parameters.size() - 1;
}

void AnimatorController::NoteObjectTargets(const Clip& clip) {
  for (const Track& track : clip.Tracks()) {
    if (track.ObjectPath().empty()) continue;
    auto target = std::ranges::find(_objectTargets, track.ObjectPath(), &ObjectTarget::path);
    if (target == _objectTargets.end()) target = _objectTargets.insert(target, {track.ObjectPath()});
    // Flags gather over all clips: if one clip turns an object and another shifts it, an animator
    // sets both channels in every state.
    target->turns |= track.GetChannel() == Channel::Rotation;
    target->shifts |= track.GetChannel() == Channel::Position;
    target->scales |= track.GetChannel() == Channel::Scale;
  }
}

}  // namespace cove
