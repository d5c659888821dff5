/*
 * Lands VIP guests by ship whenever a `CallShip` message arrives, and lets the creature roar when
 * it is tapped. The message starts `Land`, a routine that takes the ship off its random walk,
 * dives it, raises it at the harbour, releases the guests one by one and sets it swimming again.
 * `IsCanRoar` is shared by three parties: a roar and a landing clear it, and the end of a landing
 * or the leaving of an animator state sets it.
 */
#include "park/scenery/additional_guest_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/message_bus.h"
#include "engine/motion/tween.h"
#include "park/graph/graph_check.h"
#include "park/graph/waypoint_graph.h"
#include "park/movers/guest.h"
#include "park/movers/guest_manager.h"
#include "park/movers/random_graph_walk.h"
#include "park/movers/walkers.h"
#include "park/scenery/errand.h"
#include "presentation/bubbles/bubble_text_manager.h"
#include "state/const_string.h"

namespace cove {
namespace {

constexpr float kDiveDepth = 10;
constexpr float kDiveSeconds = 1;
constexpr float kRise = 12;
constexpr float kRiseSeconds = 2;
constexpr Vec3 kMooredAngles{0, 353, 3};
constexpr float kBobDepth = 1;
constexpr float kBobSeconds = 1;
constexpr float kSecondsBeforeFirstGuest = 2;
constexpr float kSecondsBeforeVipSpeaks = 6;
constexpr float kSwimSpeed = 5;
constexpr float kSecondsBeforeNextCall = 3;

// The height is a change from where the object is, so a negative one sinks it. The tween is
// returned so that the caller can give it a start, loop it or kill it.
Tween Lift(Object& object, float height, float seconds) {
  return TweenPositionY(object, height, seconds).Relative().With(Ease::Linear);
}

}  // namespace

void AdditionalGuestManager::Describe(Fields& fields) {
  fields.Required("harborNode", _harborNode);
  fields.Required("ship", _ship);
  fields.Required("spawnPoint", _spawnPoint);
  fields("delayReleaseGuest", _delayReleaseGuest);
}

void AdditionalGuestManager::Check(const ContentCheck& check) const {
  check.Expect(Get<RandomGraphWalk>() != nullptr, "it needs a RandomGraphWalk beside it");
  check.Expect(GetObject().GetInChildren<Animator>() != nullptr, "it needs an Animator on or below its object");
  // A round of one node asks for a route from that node back to itself.
  CheckRound(GraphCheck::Of<ShipPath>(check), {_harborNode});
}

void AdditionalGuestManager::OnCreate() {
  _animator = GetObject().GetInChildren<Animator>();
  Bus().Listen(ConstString::CallShip, this, &AdditionalGuestManager::OnCallShip, Takes::Now);
}

void AdditionalGuestManager::RoarAnim() {
  if (!IsCanRoar) return;
  IsCanRoar = false;
  _animator->SetTrigger("Roar");
  RoarSound();
}

void AdditionalGuestManager::RoarSound() const { Audio().Play("Mosasaurus", {.attachedTo = &GetObject()}); }

void AdditionalGuestManager::OnCallShip(int numberGuest) {
  // A call that comes while a landing runs is dropped, not queued.
  if (!_landing.IsRunning()) _landing = StartRoutine(this, Land(numberGuest));
}

Routine AdditionalGuestManager::Land(int numberGuest) {
  // The random walk and the ship's own speed are halted first, so that they don't move the ship
  // while the tweens do.
  Get<RandomGraphWalk>()->Stop();
  _ship->SetSpeed(0);
  IsCanRoar = false;
  Lift(_ship->GetObject(), -kDiveDepth, kDiveSeconds);
  // The tween isn't awaited itself; the routine waits for the same length of time.
  co_await Seconds{kDiveSeconds};

  const Vec3 berth = _ship->Graph()->GetNodePositon(_harborNode);
  // The ship jumps to the harbour while it is under water. With the node at height 0 it starts at
  // -10 and rises by 12, which leaves it at 2; the bobbing then swings it between 2 and 1.
  _ship->GetObject().SetPositionAndRotation(berth - kUp * kDiveDepth, FromEuler(kMooredAngles));
  Lift(_ship->GetObject(), kRise, kRiseSeconds).From(berth.y - kDiveDepth);
  co_await Seconds{kRiseSeconds};

  _animator->SetTrigger("ReleaseGuest");
  RoarSound();
  const Tween bobbing = Lift(_ship->GetObject(), -kBobDepth, kBobSeconds).Loop(kForEver, LoopMode::BackAndForth);
  // With three guests and the default delay of 1, they appear 2, 3 and 4 seconds after the ship
  // has surfaced, and the ship leaves at 5. A count of zero releases nobody.
  co_await Seconds{kSecondsBeforeFirstGuest};
  for (int i = 0; i < numberGuest; ++i) {
    ReleaseGuest(i == 0);
    co_await Seconds{_delayReleaseGuest};
  }

  // The bobbing loops for ever, so it has to be ended before the ship swims off.
  bobbing.Kill();
  _animator->SetTrigger("Idle");
  _ship->SetSpeed(kSwimSpeed);
  Get<RandomGraphWalk>()->Move();
  // The landing still counts as running during this wait, which keeps the next call away for as
  // long.
  co_await Seconds{kSecondsBeforeNextCall};
  IsCanRoar = true;
}

void AdditionalGuestManager::ReleaseGuest(bool speaks) const {
  const Handle<Guest> guest = Guest::Spawn(_spawnPoint->Position());
  // Without a guest this turn is skipped; if it was the first turn, nobody speaks in this landing.
  if (!guest) return;
  guest->IncreaseSpeedWithIslandLevel();
  guest->SetVipGuest(true);
  GuestManager::Instance->GuestGoToTicketEntrance(guest);
  if (!speaks) return;
  After(guest->Visit(), Seconds{kSecondsBeforeVipSpeaks}, [guest] {
    // The bubble manager is tested when the timer fires, six seconds on, and not when it is set.
    if (BubbleTextManager::instance) BubbleTextManager::instance->BubbleVip(guest->BubblePos());
  });
}

void WaterDinoRoar::OnStateExit(Animator& /*animator*/) {
  if (auto* creature = GetObject().GetInParents<AdditionalGuestManager>()) creature->IsCanRoar = true;
}

void WaterDinoIdle::OnStateExit(Animator& animator) {
  WaterDinoRoar::OnStateExit(animator);
  animator.SetBool("IsCanIdle", false);
}

}  // namespace cove
