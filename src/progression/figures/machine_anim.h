#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "state/data/epic_data.h"

namespace cove {

/// The hatching: an egg grows and spins in front of a backdrop, and bursts.
class MachineAnim final : public Component {
 public:
  void StartAnimEgg(EggType eggType, Callback onComplete);
  /// Clears the screen. A hatching that is under way never completes.
  void StopAnimEgg();

  void Describe(Fields& fields) override;

 private:
  void OnFirstRun() override;
  Routine Hatch(EggType eggType, Callback onComplete);
  Object& AddProp(Prefab prop);

  /// By `EggType`: what stands behind and below the egg.
  std::vector<Prefab> _nests;

  Handle<Object> _bg;
  std::vector<Handle<Object>> _props;
  RoutineHandle _hatching;
};

}  // namespace cove
