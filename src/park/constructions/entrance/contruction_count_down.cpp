/*
 * Polls the head slot of a line and, once its guest has arrived, calls back after a countdown.
 * Free check-in skips the wait.
 */
#include "park/constructions/entrance/contruction_count_down.h"

#include "state/common.h"

namespace cove {

void ContructionCountDown::CheckCondition(const Line& line, CooldownUI* cooldownUi, Callback callback,
                                          float timeCountDown) {
  TimeCountDown = timeCountDown;
  _cooldownUi = cooldownUi;
  _callback = std::move(callback);
  Every(this, Seconds(0), [this, &head = line.slots.front()] {
    // The running test keeps one arrival from starting a new countdown on every tick.
    if (head.isObjectInNode && !_countdown.IsRunning()) BeginCheckIn();
  });
  Common::IsBoostFreeCheckIn.Subscribe(this, [this](bool isFree) {
    ChangeBoosting(isFree);
    if (isFree) StopWaitAndDoCallback();
  });
}

void ContructionCountDown::BeginCheckIn() {
  if (_isBoosting) {
    _callback();
    return;
  }
  if (_cooldownUi) _cooldownUi->ActivateAndCoolDown(1, TimeCountDown);
  _countdown = After(this, Seconds(TimeCountDown), _callback);
}

void ContructionCountDown::StopWaitAndDoCallback() {
  // Stopping comes first, or the old countdown would call back a second time.
  _countdown.Stop();
  _callback();
  if (_cooldownUi) _cooldownUi->DisableUi();
}

}  // namespace cove
