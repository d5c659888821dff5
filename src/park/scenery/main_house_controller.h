#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace cove {

class Cashier;

/// Sends the cashier round the attractions now and then, to bring the takings home to a growing pile of bags.
class MainHouseController final : public Component {
 public:
  /// Hides the last bag that is shown at the house.
  void DiableMoneyOneByOne() const;

  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

 private:
  void OnCreate() override;
  void OnFirstRun() override;
  Routine Tour();

  int _endNodeID = 489;
  int _beginNodeID = 490;
  std::vector<Handle<Object>> _moneyPacks;
  std::vector<Handle<Object>> _cashiermoneyPacks;
  Handle<Cashier> _cashier;
  Handle<Object> _moneyEffectSpawnPos;
  float _secondDelayPerJob = 600;
  RoutineHandle _tour;
};

}  // namespace cove
