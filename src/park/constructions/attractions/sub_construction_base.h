#pragma once

#include "engine/core/routine.h"
#include "park/movers/guest.h"
#include "presentation/cooldown_ui.h"

namespace cove {

/// Where riders are kept out of sight between a ride and its exit.
inline constexpr Vec3 kFarAway{1000, 1000, 1000};

/// The base of every ride model: the component on an attraction's model that carries out its rides.
///
/// A model calls `BeginRide` when it is handed its riders and `EndRide` when it has let go of them. The attraction is
/// then called back exactly once for each ride, also when the model is swapped in the middle of it. Give the model's
/// routines and delays the model itself as their owner: `Retire` stops them.
class SubConstructionBase : public Component {
 public:
  /// No ride starts until this holds: the seats are there, and whatever else a ride needs.
  virtual bool IsReady() const = 0;
  /// Frees the riders from the vehicles, where they are.
  virtual void DetachChildren() = 0;
  /// Hides those who are still on board.
  virtual void MoveGuestFarAway();
  /// The model is about to be swapped: it drops its riders, and a ride in progress ends when the model is destroyed.
  void Retire();

  /// From `BeginRide` until `EndRide`.
  bool IsRideInProgress() const { return static_cast<bool>(_callback); }

 protected:
  /// Between two riders taking their seats.
  static constexpr Seconds kSeatingInterval{0.05};

  /// The ring may be null.
  void BeginRide(GuestList riders, Callback callback, CooldownUI* cooldownUi);
  /// Frees the riders and calls the attraction back. Does nothing between rides.
  void EndRide();
  /// Empty between rides.
  const GuestList& Riders() const { return _riders; }
  /// Null before the first ride, and for an attraction without one.
  CooldownUI* Ring() const { return _cooldownUi; }
  /// Tells the ring how long a ride takes now that the speed boost has changed.
  void RetimeRing(bool isBoosted) const;
  /// Found among the parents; null for a model that stands alone.
  AbstractPlayableConstruction* Attraction() const;

  /// An override calls this.
  void OnDestroy() override { EndRide(); }

 private:
  GuestList _riders;
  Callback _callback;
  Handle<CooldownUI> _cooldownUi;
};

}  // namespace cove
