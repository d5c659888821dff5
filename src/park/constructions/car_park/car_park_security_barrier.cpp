/*
 * Swings the two barrier arms and shows or hides the watchtower and the security man. The arms
 * follow the car park's `PropertyhasEmptySlot`: true turns them to their end values, false back to
 * their original angles. The two security objects start from the upgrade flags in
 * `GameDataManager`, and the named operations can switch them later.
 */
#include "park/constructions/car_park/car_park_security_barrier.h"

#include "engine/motion/tween.h"
#include "engine/scene/action_list.h"
#include "engine/scene/world.h"
#include "park/constructions/car_park/car_park_controller.h"
#include "state/game_data_manager.h"

namespace cove {

namespace {

constexpr float kSwingSeconds = 1;

}  // namespace

void CarParkSecurityBarrier::Describe(Fields& fields) {
  fields.Required("securityMan", _securityMan);
  fields.Required("watchTower", _watchTower);
  fields.Required("barrierArms", _barrierArms);
  // `TurnArms` indexes arms 0 and 1 directly, so the count has to be exact.
  fields.Expect(_barrierArms.size() == 2, "the barrier has two arms");
  fields.Required("endValueFirst", _endValueFirst);
  fields.Required("endValueSecond", _endValueSecond);
  fields("originRotationFirst", _originRotationFirst);
  fields("originRotationSecond", _originRotationSecond);
}

void CarParkSecurityBarrier::Offer(Operations& operations) {
  operations("DoPlay", [this] { DoPlay(); });
  operations("DoPlayBackward", [this] { DoPlayBackward(); });
  operations("ActiveWatchTower", [this] { ActiveWatchTower(); });
  operations("DeactiveWatchTower", [this] { DeactiveWatchTower(); });
  operations("ActiveSecurityMan", [this] { ActiveSecurityMan(); });
  operations("DeactiveSecurityMan", [this] { DeactiveSecurityMan(); });
}

void CarParkSecurityBarrier::OnCreate() {
  auto* carPark = FindByType<CarParkController>();
  // Without a car park the arms move only through the offered operations or direct calls.
  if (carPark == nullptr) return;
  carPark->PropertyhasEmptySlot.Subscribe(this, [this](bool open) { open ? DoPlay() : DoPlayBackward(); });
}

void CarParkSecurityBarrier::OnFirstRun() {
  _watchTower->SetActive(GameDataManager::isUpgradeSecurityCamera);
  _securityMan->SetActive(GameDataManager::isUpgradeSecurityGuard);
}

void CarParkSecurityBarrier::DoPlay() {
  TurnArms(_endValueFirst, _endValueSecond);
  isOpening = true;
}

void CarParkSecurityBarrier::TurnArms(Vec3 first, Vec3 second) const {
  // `InOutBack` swings slightly past both ends of the turn, so the arms need a little clearance
  // there.
  TweenLocalRotation(*_barrierArms[0], first, kSwingSeconds).With(Ease::InOutBack);
  TweenLocalRotation(*_barrierArms[1], second, kSwingSeconds).With(Ease::InOutBack);
}

}  // namespace cove
