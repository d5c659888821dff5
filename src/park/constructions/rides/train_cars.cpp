/*
 * Drives vehicles through the `SplineFollower` beside them, which stands still until something
 * switches its `autoFollow` on. Cars keep their seats hidden until opened, and a locomobile ends a
 * session at every second arrival.
 */
#include "park/constructions/rides/train_cars.h"

#include "engine/core/log.h"
#include "engine/motion/spline_follower.h"
#include "park/movers/seat.h"
#include "presentation/effects/scale_effect.h"
#include "state/util.h"

namespace cove {

void AbstractTrain::Check(const ContentCheck& check) const {
  check.Expect(Get<SplineFollower>() != nullptr, "a vehicle needs a SplineFollower beside it");
}

SplineFollower& AbstractTrain::Follower() const { return *Get<SplineFollower>(); }

void AbstractTrain::OnCreate() {
  Follower().autoFollow = false;
  Follower().followMode = FollowMode::Uniform;
}

// Goes on from where the vehicle stands, not from the start of the path.
void AbstractTrain::ReStart() const { Follower().Restart(Follower().PathPosition()); }

void AbstractTrain::StopAt(float share) const {
  Follower().autoFollow = false;
  Follower().Restart(share);
}

void TrainCar::OnCreate() {
  AbstractTrain::OnCreate();
  // Collected once, for closed cars too, so opening a car only has to show it.
  for (const Seat* seat : GetObject().GetAllInChildren<Seat>(Among::All)) _seats.emplace_back(&seat->GetObject());
  _seatMesh->SetActive(false);
}

void TrainCar::Open() {
  _isActivated = true;
  _seatMesh->SetActive(true);
  Util::ScaleUpStatic(*_seatMesh);
}

void TrainCar::ScaleDown() const {
  Util::ScaleDownStatic(*_seatMesh);
  // The effect on the whole car is optional, unlike the seat mesh.
  if (auto* whole = Get<ScaleEffect>()) whole->ScaleDown(false);
}

void TrainCar::DetachChildren() const {
  // Frees what hangs below the seats, while the seats stay with the car.
  for (const Handle<Object>& seat : _seats) seat->DetachChildren();
}

void Locomobile::Describe(Fields& fields) {
  fields("speed", _speed);
  fields("abstractTrain", _abstractTrain);
}

void Locomobile::OnCreate() {
  AbstractTrain::OnCreate();
  Follower().speed = _speed;
}

void Locomobile::OnFirstRun() {
  Follower().endReached.Subscribe(this, [this] { OnEndReached(); });
}

void Locomobile::OnEndReached() {
  // An odd count means one more lap, and an even one ends the session.
  const int lapsToGo = _count++ % 2;
  if (lapsToGo > 0) return;
  LogDebug("{}", lapsToGo);
  Follower().Restart();
  // Stopping a car at its own position halts it without moving it.
  for (const Handle<AbstractTrain>& car : _abstractTrain) car->StopAt(car->Follower().PathPosition());
  // Emptied before the call, so it runs once and the handler may set a new one for the next
  // session.
  if (CompleteSessionOfPlay) std::exchange(CompleteSessionOfPlay, {})();
}

}  // namespace cove
