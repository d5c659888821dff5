#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/motion/clip.h"

namespace cove {

struct AnimatorState;

/// A test of one parameter; a bool counts as 0 or 1.
struct ParameterTest {
  enum class Kind { Equals, Above, Below };

  bool HoldsFor(float actual) const;

  std::size_t parameter;
  Kind kind;
  float value;
};

/// A way from one state to another, taken when all that it names holds.
struct Transition {
  const AnimatorState* to = nullptr;
  std::optional<std::size_t> trigger;
  std::vector<ParameterTest> tests;
  /// How many cycles of its clip the state must have played.
  std::optional<float> exitTime;
  /// Seconds.
  float fade = 0.15F;
};

struct AnimatorState {
  std::string name;
  /// Null for the pose at rest.
  const Clip* clip = nullptr;
  float speed = 1;
  std::optional<std::size_t> speedParameter;
  /// The ways out of it, in the content's order.
  std::vector<Transition> transitions;
};

/// The states and transitions that any number of animators share. The first state is where they start.
class AnimatorController final : public Asset {
 public:
  static constexpr std::string_view kFolder = "animations/";

  struct Parameter {
    std::string name;
    float initialValue = 0;
    bool isTrigger = false;
  };
  /// An object that some clip moves, and in which channels.
  struct ObjectTarget {
    std::string path;
    bool turns = false;
    bool shifts = false;
    bool scales = false;
  };

  void Describe(Fields& fields) override;

  const AnimatorState& FirstState() const { return _states.front(); }
  const AnimatorState* FindState(std::string_view name) const;
  const std::vector<Parameter>& Parameters() const { return _parameters; }
  std::optional<std::size_t> FindParameter(std::string_view name) const;
  const std::vector<ObjectTarget>& ObjectTargets() const { return _objectTargets; }

 private:
  void ReadState(const Field& field);
  void ReadTransition(const Field& field);
  void ReadTests(const Field& field, ParameterTest::Kind kind, Transition& transition);
  const AnimatorState& StateNamedBy(const Field& field) const;
  /// A parameter exists by being named.
  std::size_t UseParameter(const std::string& name);
  void NoteObjectTargets(const Clip& clip);

  std::vector<AnimatorState> _states;
  std::vector<Parameter> _parameters;
  std::vector<ObjectTarget> _objectTargets;
};

}  // namespace cove
