#pragma once

#include "engine/core/routine.h"
#include "park/constructions/slot.h"
#include "presentation/cooldown_ui.h"

namespace cove {

/// Times the check-ins of one booth. It must not outlive the line that it watches.
class ContructionCountDown final : public Tracked {
 public:
  float TimeCountDown = 3;

  /// From now on calls `callback` that many seconds after a guest has reached the head of the line, or at once while
  /// check-in is free. The ring may be null.
  void CheckCondition(const Line& line, CooldownUI* cooldownUi, Callback callback, float timeCountDown);
  /// A running countdown keeps its length.
  void ChangeTime(float newTime) { TimeCountDown = newTime; }
  void ChangeBoosting(bool boost) { _isBoosting = boost; }
  /// Cuts any countdown short and calls back now.
  void StopWaitAndDoCallback();

 private:
  void BeginCheckIn();

  Callback _callback;
  Handle<CooldownUI> _cooldownUi;
  RoutineHandle _countdown;
  bool _isBoosting = false;
};

}  // namespace cove
