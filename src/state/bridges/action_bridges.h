#pragma once

#include "engine/scene/action_list.h"
#include "engine/scene/component.h"
#include "state/kinds.h"

// Components that answer a message by running actions wired in the content, such as showing an object.
namespace cove {

/// When its attraction has been built.
class EventBuildNewConstruction final : public Component {
 public:
  ConstructionType constructionType = ConstructionType::ROLLER_COASTER;
  ActionList onBuildConstruction;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
};

/// When the ship of VIP visitors has been called.
class EventCallship final : public Component {
 public:
  ActionList upgradeSecurityCarParkingEvent;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
};

/// When the car park's camera has been bought.
class EventUpgradeCamera final : public Component {
 public:
  ActionList upgradeCameraEvent;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
};

/// When the car park's guard has been hired.
class EventUpgradeSecurityCarParking final : public Component {
 public:
  ActionList upgradeSecurityCarParkingEvent;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
};

/// A marker with no behaviour.
class EventChangeTextureHelper final : public Component {};

}  // namespace cove
