#pragma once

#include <vector>

#include "park/movers/abstract_moving_object.h"

namespace cove {

class AbstractPlayableConstruction;
struct CarSlot;
struct Slot;

/// What a guest has in mind for this visit.
struct GuestInfo {
  bool IsDriver = false;
  /// The driver's car went into the basement.
  bool IsFromBasement = false;
  /// Where the driver's car stands, when on the ground.
  Handle<cove::CarSlot> CarSlot;
  /// The attractions still to visit.
  std::vector<Handle<AbstractPlayableConstruction>> ContructionListToPlay;
  /// The nodes still to wander to.
  std::vector<int> randomNodes;
};

/// The names are those of the states of a guest's animator.
enum class GuestPose { Idle, Walk, Sit };

/// A visitor. Guests come from the pool group "Guest", and begin each visit with nothing left of the last.
class Guest final : public AbstractMovingObject {
 public:
  GuestInfo Info;
  /// It has reached a place in a booth's line or an attraction's queue, and has not been let out since.
  bool IsInLine = false;
  /// It has paid at an attraction's booth and walks to `destinationSlot`.
  bool isOnTheLine = false;
  Handle<Slot> destinationSlot;
  Reactive<GuestPose> pose;

  /// Takes a random guest from the pool; null when there is none.
  static Guest* Spawn(Vec3 position);
  /// The same, in a great hurry: for trying a construction out.
  static Guest* SpawnForTest(Vec3 position);
  /// Lives until the guest returns to the pool: the owner for whatever is to happen to it later.
  Owner Visit() const;

  bool IsVipGuest() const { return _isVIPGuest; }
  void SetVipGuest(bool isVip);
  /// Where its speech bubbles are shown.
  Object* BubblePos() const { return _bubblePos ? _bubblePos.Get() : &GetObject(); }
  /// Where effects appear above its head.
  Vec3 EffectPosition() const;

  /// Stops walking and takes the seated pose, for a ride that holds its riders by a constraint.
  void SitDown();
  /// The same, as a child of the seat: at its place, facing its way and scaled by it.
  void SitOn(Object& seat);
  /// Leaves any seat, and stands upright and at its own size where it is.
  void StandUp();

  /// Takes one of the two footpath graphs.
  void RandomGuestPath();
  void ClearDataGuestInfo();
  void IncreaseSpeedWithIslandLevel();
  void ReturnOldSpeed();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnSetOff() override { pose.Set(GuestPose::Walk); }
  void OnHalt() override { pose.Set(GuestPose::Idle); }

  Handle<Object> _bubblePos;
  Handle<Object> _vipEffect;
  bool _isVIPGuest = false;
  Vec3 _ownScale{1};
};

using GuestList = std::vector<Handle<Guest>>;

/// Keeps a guest's top speed at the economy's.
class GuestSpeedController final : public Component {
 public:
  void SetSpeed() const;

  void Describe(Fields& fields) override { fields("guest", _guest); }

 private:
  void OnCreate() override;

  /// The one on the same object, unless set.
  Handle<Guest> _guest;
};

/// Plays the state "Idle", "Walk" or "Sit" of the animator on or below a guest, after what the guest is doing.
class GuestAnimation final : public Component {
 public:
  void Check(const ContentCheck& check) const override;

 private:
  void OnCreate() override;
};

}  // namespace cove
