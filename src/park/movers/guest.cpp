/*
 * Draws guests from the object pool, seats them and stands them up, and wipes their visit data
 * when they are disabled, so a reused guest carries nothing over. The pose set here and at each
 * start and halt is what GuestAnimation passes to the animator. GuestSpeedController refills the
 * top speed from the economy at creation and on each speed message.
 */
#include "park/movers/guest.h"

#include "engine/core/log.h"
#include "engine/core/message_bus.h"
#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/pool/object_pool.h"
#include "park/graph/graph_markers.h"
#include "state/const_string.h"
#include "state/economy_manager.h"

namespace cove {

namespace {

constexpr float kVipSpeedFactor = 1.5F;
constexpr float kTestSpeed = 15;

}  // namespace

void Guest::Describe(Fields& fields) {
  AbstractMovingObject::Describe(fields);
  fields("bubblePos", _bubblePos);
  fields("vipEffect", _vipEffect);
}

Guest* Guest::Spawn(Vec3 position) {
  const Object* object = ObjectPool::GetRandomPoolObject(ConstString::Guest, position);
  return object != nullptr ? object->Get<Guest>() : nullptr;
}

Guest* Guest::SpawnForTest(Vec3 position) {
  Guest* guest = Spawn(position);
  if (guest != nullptr) guest->SetSpeed(kTestSpeed);
  return guest;
}

void Guest::OnCreate() {
  // Read at creation, before a seat can scale the guest; SitOn and StandUp go back to this size.
  _ownScale = GetObject().LocalScale();
  SetVipGuest(false);
  RandomGuestPath();
}

void Guest::OnDisable() {
  if (IsDoomed()) return;
  StopWalking();
  ClearDataGuestInfo();
}

Owner Guest::Visit() const { return ObjectPool::UseOf(GetObject()); }

Vec3 Guest::EffectPosition() const { return Position() + ConstString::OffSetHumanEffect; }

void Guest::SetVipGuest(bool isVip) {
  _isVIPGuest = isVip;
  if (_vipEffect) _vipEffect->SetActive(isVip);
}

void Guest::SitDown() {
  // Halting can set the pose to Idle through OnHalt, so the seated pose has to come after it.
  StopWalking();
  pose.Set(GuestPose::Sit);
}

void Guest::SitOn(Object& seat) {
  SitDown();
  GetObject().SetParent(&seat, Keep::LocalPose);
  GetObject().SetLocalPose({.scale = _ownScale});
}

void Guest::StandUp() {
  Object& object = GetObject();
  // Taken while the guest may still be seated, because without a parent the local pose is the
  // world pose. Dropping the height from the facing keeps the guest level: (0.6, 0.5, 0.6) becomes
  // (0.6, 0, 0.6).
  const Pose upright{object.Position(), LookRotation(object.Forward() * Vec3(1, 0, 1)), _ownScale};
  if (object.Parent() != nullptr) object.SetParent(nullptr, Keep::LocalPose);
  object.SetLocalPose(upright);
  if (pose.Get() == GuestPose::Sit) pose.Set(GuestPose::Idle);
}

void Guest::RandomGuestPath() {
  SetGraph(Random().Index(2) == 0 ? FindGraph<GuestPath>() : FindGraph<GuestPathSecond>());
}

void Guest::ClearDataGuestInfo() {
  Info = {};
  IsInLine = isOnTheLine = false;
  destinationSlot = nullptr;
  SetVipGuest(false);
  ReturnOldSpeed();
}

void Guest::IncreaseSpeedWithIslandLevel() {
  // Calls add up: 10 becomes 15, then 22.5, until ReturnOldSpeed fetches the economy's figure
  // again.
  MAX_SPEED *= kVipSpeedFactor;
  LogDebug("Speed: {}", MAX_SPEED);
}

void Guest::ReturnOldSpeed() { MAX_SPEED = EconomyManager::GetSpeedMove(true); }

void GuestSpeedController::OnCreate() {
  if (!_guest) _guest = Get<Guest>();
  Bus().Listen(ConstString::EventChangeSpeedMove, this, [this] { SetSpeed(); }, Takes::Now);
  // The message tells only of later changes, so the present speed is fetched here.
  SetSpeed();
}

void GuestSpeedController::SetSpeed() const {
  if (_guest) _guest->ReturnOldSpeed();
}

void GuestAnimation::Check(const ContentCheck& check) const {
  const auto* animator = GetObject().GetInChildren<Animator>();
  check.Expect(Get<Guest>() != nullptr && animator != nullptr, "this needs a Guest beside it, and an Animator");
  for (const GuestPose pose : {GuestPose::Idle, GuestPose::Walk, GuestPose::Sit}) {
    check.Expect(animator->HasState(NameOf(pose)), fmt::format("the animator lacks the state \"{}\"", NameOf(pose)));
  }
}

void GuestAnimation::OnCreate() {
  const Handle<Animator> animator = GetObject().GetInChildren<Animator>();
  // Poses are played by name, which is why Check demands a state for each of them.
  Get<Guest>()->pose.Subscribe(animator, [animator](GuestPose pose) { animator->Play(NameOf(pose)); });
}

}  // namespace cove
