#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace cove {

class AnimatorController;
struct AnimatorState;
struct Mesh;
struct Transition;

/// Plays the clips of a controller's states on the models at and below its object, and on child objects. While it is
/// disabled it holds its pose; when its object is switched off it goes back to the first state. See docs/animation.md.
class Animator final : public Component {
 public:
  static constexpr std::size_t kMostParameters = 8;

  Signal<std::string_view> stateEntered;
  Signal<std::string_view> stateLeft;

  // Transitions are taken in the animator's next step. A parameter that the controller does not use is ignored.
  /// Triggers act in the order in which they were set. One that no transition out of the state waits for is dropped.
  void SetTrigger(std::string_view name) { SetFloat(name, ++_triggersSet); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  /// On top of the state's own speed and its speed parameter.
  void SetSpeed(float speed);

  /// Goes to that state at once, unless it is the current one. False when there is no such state.
  bool Play(std::string_view state, float fadeSeconds = 0.15F);
  bool HasState(std::string_view state) const;
  /// During a cross-fade, the state that is being entered.
  std::string_view CurrentState() const;

  /// Gives `parts` one matrix for each part of the mesh, from the model's space at rest to the model's space now.
  void FillPose(const Mesh& mesh, std::vector<Mat4>& parts) const;

  void Describe(Fields& fields) override;
  void Offer(Operations& operations) override;
  void Check(const ContentCheck& check) const override;

 private:
  /// How far a state has played.
  struct Playback {
    const AnimatorState* state = nullptr;
    double cycles = 0;
    float cyclesPerSecond = 0;
  };
  struct MovedObject {
    Handle<Object> object;
    Pose rest;
  };

  void OnFirstRun() override;
  void OnDisable() override;
  void OnFrame() override;
  Phase FramePhase() const override { return Phase::Animators; }

  void Rewind();
  void RefreshRate();
  void Enter(const AnimatorState& state, float fadeSeconds);
  void TakeTransitions();
  /// Whether all but its exit time holds.
  bool IsWanted(const Transition& transition) const;
  const Transition* NextTransition() const;
  void DropIdleTriggers();
  void MoveObjects();

  Playback _current;
  /// The weight that is left to `_previous`.
  float _fade = 0;
  bool _mayTransit = true;
  bool _realTime = false;
  std::vector<MovedObject> _objects;
  Playback _previous;
  float _fadeSeconds = 0;
  const AnimatorController* _controller = nullptr;
  /// A trigger's value is its place in the order of setting.
  std::array<float, kMostParameters> _values{};
  float _triggersSet = 0;
  float _speed = 1;
  float _startAt = 0;
  bool _randomStart = false;
};

/// Code that runs when the animator of the same object enters or leaves a state: `WaterDinoRoar { state = "Roar" }`.
class StateBehaviour : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("state", _state); }
  void Check(const ContentCheck& check) const override;

 protected:
  virtual void OnStateEnter(Animator& /*animator*/) {}
  virtual void OnStateExit(Animator& /*animator*/) {}

 private:
  void OnCreate() final;

  std::string _state;
};

}  // namespace cove
