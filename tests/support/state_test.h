#pragma once

#include <string>
#include <string_view>

#include "state/common.h"
#include "state/register.h"
#include "support/engine_test.h"
#include "support/state_test_data.h"

namespace cove {

/// A game past its tutorial, with the state's classes and the small data of state_test_data.h. No boost is on.
class StateTest : public EngineTest {
 protected:
  StateTest() {
    RegisterState(registry);
    save.values["IsTutoriaShowed"] = 1;
  }
  ~StateTest() override {
    engine.reset();
    Common::ResetAll();
  }

  /// Like `Start`, with `GameDataManager`, `EconomyManager` and `Master` in front of the objects. What is in
  /// `save.values` by then is the player's save.
  void StartPark(std::string_view objects = "") { Start(WithManagers(objects)); }
  /// Loads the scene again, as after the purchase of an island; that takes one frame.
  void ReloadPark() {
    TheWorld().LoadScene("Test");
    Frames();
  }
  std::string WithManagers(std::string_view objects) {
    files["lib/test_managers.lua"] = std::string(kStateTestData) + dataChanges + std::string(kStateTestManagers);
    return "(require 'lib.test_managers'), " + std::string(objects);
  }

  /// Lua statements that change the data before it is read: "coaster.duration = 3".
  std::string dataChanges;
};

}  // namespace cove
