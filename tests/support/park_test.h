#pragma once

#include <functional>
#include <vector>

#include "engine/core/message_bus.h"
#include "park/constructions/attractions/abstract_playable_construction.h"
#include "park/constructions/attractions/sub_construction_base.h"
#include "park/register.h"
#include "presentation/register.h"
#include "support/project_folder.h"
#include "support/state_test.h"

namespace cove {

/// A ride model that seats one rider every tenth of a second and then holds them for the ride's time.
class TestRide final : public SubConstructionBase {
 public:
  bool ready = true;

  bool IsReady() const override { return ready; }
  void DetachChildren() override { GetObject().DetachChildren(); }
  void Run(GuestList riders, float seconds, Callback callback) {
    BeginRide(std::move(riders), std::move(callback), nullptr);
    StartRoutine(this, Ride(seconds));
  }

 private:
  Routine Ride(float seconds) {
    for (const Handle<Guest>& rider : Riders()) {
      rider->SitOn(GetObject());
      co_await Seconds(0.1);
    }
    co_await Seconds(seconds);
    EndRide();
  }
};

class TestAttraction final : public AbstractPlayableConstruction {
 public:
  int ridesEnded = 0;

  void CallbackUpgradeSeating() override {}

 private:
  void ExecuteLogicPlay(Callback callback) override {
    RideModel<TestRide>()->Run(TempListGuest, GetTimeOfPlay(), std::move(callback));
  }
  void OnEndGame() override { ++ridesEnded; }
};

/// The park of tiny_park.lua on the data of state_test_data.h. Its attractions are the objects "ROLLER_COASTER"
/// (built), "WHEEL" and "BALLOON".
class ParkTest : public StateTest {
 protected:
  ParkTest() {
    RegisterPresentation(registry);
    RegisterPark(registry);
    registry.Add<TestRide>("TestRide");
    registry.Add<TestAttraction>("TestAttraction");
    files["lib/tiny_park.lua"] = ReadContentFolder(ProjectFolder() / "tests/support").at("tiny_park.lua");
    files["prefabs/ride.lua"] = "return object 'Ride' { TestRide {} }";
    files["prefabs/grand_ride.lua"] = "return object 'Grand ride' { TestRide {} }";
  }

  /// Like `StartPark`, with the tiny park in front of the objects. They can use `(require 'lib.tiny_park').paths`.
  void StartTinyPark(std::string_view objects = "") { Start(WithTinyPark(objects)); }
  /// The same with no traffic, and run until the models of the built attractions stand.
  void StartEmptyPark(std::string_view objects = "") {
    parkChanges += " park.traffic = false";
    StartTinyPark(objects);
    Wait(2.7);
  }
  std::string WithTinyPark(std::string_view objects) {
    files["lib/changed_park.lua"] = "local park = require 'lib.tiny_park' " + parkChanges + " return park.objects()";
    return WithManagers("(require 'lib.changed_park'), " + std::string(objects));
  }

  /// Runs frames until it holds; false when that many seconds were not enough.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& holds, double seconds = 60) {
    for (double waited = 0; !holds(); waited += frameSeconds) {
      if (waited > seconds) return false;
      Frames();
    }
    return true;
  }
  static int Sent(std::string_view message) { return Bus().SentCount(message); }
  /// New guests on the plaza, who head for that attraction and go home after it.
  static GuestList SendGuestsTo(AbstractPlayableConstruction& attraction, int count) {
    GuestList guests;
    for (int i = 0; i < count; ++i) attraction.HandleGuestCome(*guests.emplace_back(Guest::Spawn(kPlaza)));
    return guests;
  }
  /// Those that are not in the pool.
  static std::vector<Guest*> GuestsAbout() { return FindAllByType<Guest>(); }

  static constexpr Vec3 kPlaza{10, 0, 28};
  /// In front of the booths.
  static constexpr Vec3 kForecourt{10, 0, 14};
  /// Lua statements that change `park` before its objects are made: "park.attractions[1][2] = RollerCoaster".
  std::string parkChanges;
};

}  // namespace cove
