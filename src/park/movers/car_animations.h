#pragma once

#include <string>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/action_list.h"
#include "park/movers/car.h"

// What makes a car look alive. None of it changes where a car goes.
namespace cove {

/// Turns each wheel about its own y axis with the car's speed.
class CarWheelAnimation final : public Component {
 public:
  void PlayBackWard(Car* car);
  void PlayAnimCarWheel(Car* car);
  void StopCarWheel(Car* /*car*/) {}

  void Describe(Fields& fields) override;

 private:
  void OnFirstRun() override;
  void OnFrame() override;

  std::vector<Handle<Object>> _carWheelAnimations;
  ActionList _onCarGoBackward;
  ActionList _onCarGoForward;
  /// Degrees a frame for each unit of speed.
  float _multiplier = 15;

  Handle<Car> _car;
  /// The car, or its backward pivot while it reverses.
  Handle<Car> _mover;
  float _direction = -1;
};

/// Bobs the car up and down while its engine runs.
class CarShakeAnimation final : public Component {
 public:
  CarShakeAnimation();

  void PlayShakeAnim() const { _scaleTween.Play(); }
  void PauseShakeAnim() const { _scaleTween.Pause(); }

  void Describe(Fields& fields) override { fields("startMoveEvent", _startMoveEvent); }

 private:
  void OnCreate() override;

  std::string _startMoveEvent;
  Tween _scaleTween;
};

/// A door or roof piece that swings open about its y axis when the guests get out, and shuts when the car leaves.
class CarAnimationBase : public Component {
 public:
  /// Opens, unless `car` is another car.
  void DoAnimation(Car* car = nullptr);
  void PlayBackAnimation();

  void Describe(Fields& fields) override;
  void Offer(Operations& operations) override;

 protected:
  CarAnimationBase(std::string_view message, float openAngle) : _message(message), _openAngle(openAngle) {}

  virtual void OnOpening() {}
  virtual void OnClosing() {}

 private:
  void OnCreate() override;
  void SwingTo(float angle) const;

  std::string _message;
  float _openAngle;
  float _duration = 1;
  Handle<Car> _car;
};

/// Opens when the last guest is out.
class CarShed final : public CarAnimationBase {
 public:
  CarShed();

  void Describe(Fields& fields) override;

 private:
  void OnOpening() override { _onGuestDownFromCar.Run(); }
  void OnClosing() override { _onCarStartGoAgian.Run(); }

  ActionList _onGuestDownFromCar;
  ActionList _onCarStartGoAgian;
};

/// Opens before the first guest gets out.
class CanopyCarShed final : public CarAnimationBase {
 public:
  CanopyCarShed();
};

/// Movers only go forwards. So that a car can reverse, this hangs it below a pivot that faces its rear.
class CarBackWardController final : public Component {
 public:
  Object& CarForwardParent() const { return *_carForwardParent; }
  Object& CarBackwardParent() const { return *_carBackwardParent; }
  void ChangeToBackwardParent();
  void ChangeToForwardParent();

  void Describe(Fields& fields) override;

 private:
  struct Part {
    Handle<Object> object;
    /// Below the forward pivot. It is put back exactly, or the bobbing would leave it a little smaller each time.
    Pose pose;
  };

  Handle<Object> _car;
  Handle<Object> _carForwardParent;
  Handle<Object> _carBackwardParent;
  /// What is away from the forward pivot while the car reverses.
  std::vector<Part> _parts;
};

/// Runs an event whenever the guests of any car begin to get out.
class CarEventHelper final : public Component {
 public:
  void Describe(Fields& fields) override { fields("OnBeforeTakeDownGuestFromCar", _onBeforeTakeDownGuestFromCar); }

 private:
  void OnCreate() override;

  ActionList _onBeforeTakeDownGuestFromCar;
};

}  // namespace cove
