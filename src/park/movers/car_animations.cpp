/*
 * Animates a car's wheels, body, doors and roof in answer to bus messages, and rehangs its parts
 * for reversing. The bus reaches the listeners of all cars, so the wheels and the opening pieces
 * compare the car in the message with their own. `CarBackWardController` swaps which pivot is the
 * parent of the other, and the wheels follow by taking their speed from the pivot's `Car` until
 * the car goes forwards again.
 */
#include "park/movers/car_animations.h"

#include "state/messages.h"

namespace cove {

namespace {

constexpr Vec3 kBobbedScale{1, 1.05F, 1};
constexpr float kBobSeconds = 0.4F;
constexpr float kShedOpenAngle = 313;
constexpr float kCanopyOpenAngle = 300;

}  // namespace

void CarWheelAnimation::Describe(Fields& fields) {
  fields("carWheelAnimations", _carWheelAnimations);
  fields("OnCarGoBackward", _onCarGoBackward);
  fields("OnCarGoForward", _onCarGoForward);
  fields("multiplier", _multiplier);
}

void CarWheelAnimation::OnFirstRun() {
  Bus().Listen(MessageName::kCarStartBackward, this, &CarWheelAnimation::PlayBackWard, Takes::Now);
  Bus().Listen(MessageName::kCarStopBackward, this, &CarWheelAnimation::PlayAnimCarWheel, Takes::Now);
  _mover = _car = GetObject().GetInParents<Car>();
}

void CarWheelAnimation::OnFrame() {
  if (!_mover || _mover->realSpeed.Get() == 0) return;
  // At speed 2 and multiplier 15 a wheel turns 30 degrees in this frame, with the sign of
  // `_direction`.
  const Quat turn = glm::angleAxis(glm::radians(_direction * _multiplier * _mover->realSpeed.Get()), kUp);
  for (const Handle<Object>& wheel : _carWheelAnimations) {
    // The turn is multiplied on the right, so it is about the wheel's own axis. Normalizing keeps
    // rounding errors from adding up over the frames.
    wheel->SetLocalRotation(glm::normalize(wheel->LocalRotation() * turn));
  }
}

void CarWheelAnimation::PlayBackWard(Car* car) {
  if (car != _car) return;
  _onCarGoBackward.Run();
  _direction = 1;
  // Looked up anew, because reversing hangs parts of the car below a pivot with a `Car` of its
  // own. The parts must have been moved by then, or this finds the forward car again. `_car` stays
  // as it was, since messages are matched against it.
  _mover = GetObject().GetInParents<Car>();
}

void CarWheelAnimation::PlayAnimCarWheel(Car* car) {
  if (car != _car) return;
  _onCarGoForward.Run();
  _direction = -1;
  _mover = _car;
}

CarShakeAnimation::CarShakeAnimation() : _startMoveEvent(MessageName::kCarStopBackward) {}

void CarShakeAnimation::OnCreate() {
  // The car in the message is not looked at, so any car's message starts the bobbing.
  Bus().Listen(_startMoveEvent, this, [this] { PlayShakeAnim(); }, Takes::Now);
  _scaleTween =
      TweenScale(GetObject(), kBobbedScale, kBobSeconds).With(Ease::Linear).Loop(kForEver, LoopMode::BackAndForth);
}

void CarAnimationBase::Describe(Fields& fields) {
  fields("message", _message);
  fields("duration", _duration);
}

void CarAnimationBase::Offer(Operations& operations) {
  operations("DoAnimation", [this] { DoAnimation(); });
  operations("PlayBackAnimation", [this] { PlayBackAnimation(); });
}

void CarAnimationBase::OnCreate() {
  _car = GetObject().GetInParents<Car>();
  Bus().Listen(_message, this, &CarAnimationBase::DoAnimation, Takes::Now);
}

void CarAnimationBase::DoAnimation(Car* car) {
  // Null comes from the `DoAnimation` operation and opens without the comparison.
  if (car != nullptr && car != _car) return;
  OnOpening();
  SwingTo(_openAngle);
}

void CarAnimationBase::PlayBackAnimation() {
  OnClosing();
  SwingTo(0);
}

void CarAnimationBase::SwingTo(float angle) const {
  TweenLocalRotation(GetObject(), {0, angle, 0}, _duration).With(Ease::InOutBack);
}

CarShed::CarShed() : CarAnimationBase(MessageName::kAfterTakeDownGuestFromCar, kShedOpenAngle) {}

void CarShed::Describe(Fields& fields) {
  CarAnimationBase::Describe(fields);
  fields("OnGuestDownFromCar", _onGuestDownFromCar);
  fields("OnCarStartGoAgian", _onCarStartGoAgian);
}

CanopyCarShed::CanopyCarShed() : CarAnimationBase(MessageName::kBeforeTakeDownGuestFromCar, kCanopyOpenAngle) {}

void CarBackWardController::Describe(Fields& fields) {
  fields.Required("car", _car);
  fields.Required("carForwardParent", _carForwardParent);
  fields.Required("carBackwardParent", _carBackwardParent);
  fields.Expect(_carBackwardParent->Get<Car>() != nullptr, "the backward pivot needs a Car of its own");
}

void CarBackWardController::ChangeToBackwardParent() {
  // Filled parts mean that the car is already reversed, and a second call changes nothing.
  if (!_parts.empty()) return;
  for (Object* part : {_carBackwardParent.Get(), _car.Get(), &GetObject()}) {
    // Only direct children of the forward pivot are noted, with their poses, before anything
    // moves; a part deeper down goes along with its parent.
    if (part->Parent() == _carForwardParent) _parts.push_back({part, part->LocalPose()});
  }
  // The backward pivot has to be free first, or the two pivots would become each other's parent.
  _carBackwardParent->SetParent(nullptr);
  _carForwardParent->SetParent(_carBackwardParent);
  for (const Part& part : _parts) {
    // The pivot is among the parts only so that its pose can be restored; it cannot hang below
    // itself.
    if (part.object != _carBackwardParent) part.object->SetParent(_carBackwardParent);
  }
}

void CarBackWardController::ChangeToForwardParent() {
  // Freed first for the same reason as in `ChangeToBackwardParent`: the backward pivot is about to
  // be hung below it.
  _carForwardParent->SetParent(nullptr);
  // Emptying `_parts` is what allows the next reversal.
  for (const Part& part : std::exchange(_parts, {})) {
    part.object->SetParent(_carForwardParent, Keep::LocalPose);
    part.object->SetLocalPose(part.pose);
  }
}

void CarEventHelper::OnCreate() {
  Bus().Listen(
      MessageName::kBeforeTakeDownGuestFromCar, this, [this] { _onBeforeTakeDownGuestFromCar.Run(); }, Takes::Now);
}

}  // namespace cove
