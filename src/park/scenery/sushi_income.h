#pragma once

#include "engine/core/routine.h"
#include "engine/pointer/handlers.h"
#include "engine/scene/component.h"

namespace cove {

/// Earns a share of the park's income and holds it until it is collected.
class SushiIncome final : public Component, public PointerClickHandler {
 public:
  /// Collects, as a tap on the sign does.
  void ReceiveIncomeSushi();
  /// Shows the collect sign; with `isAutoReceiveIncomeSushi` the stand collects by itself if nobody taps.
  void ShowEffectReceice(bool isAutoReceiveIncomeSushi);
  /// Starts the wait for the sign, unless the tutorial is still going on.
  void ShowStateReceiveIncomeSushi();
  /// Starts earning.
  void CalculatorIncomeSushi();
  void CalculatorStateIncomeSushi() {}

  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

  double totalIncomeSushi = 0;

 private:
  void OnFirstRun() override;
  Routine CollectUnattended();
  void HideCollectSign();
  double PayOut();

  float _timeShowIncomeSushi = 0;
  float _timeAutoReceiveIncomeSushi = 0;
  RoutineHandle _coAutoReceiveIncomeSushi;
  Handle<Object> _collectMoneyFx;
};

}  // namespace cove
