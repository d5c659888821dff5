/*
 * Each component here subscribes to its own bus message on creation and runs an action list filled
 * from content as soon as that message arrives. Describe binds the list to its content field, and
 * RunOn holds the subscription shared by the bridges that need no filter.
 */
#include "state/bridges/action_bridges.h"

#include "state/messages.h"

namespace cove {

namespace {

// The listener keeps a reference to the list, not a copy, so the list must live as long as the
// owner. Callers pass a member of the owner.
void RunOn(std::string_view message, const Component* owner, const ActionList& actions) {
  Bus().Listen(message, owner, [&actions] { actions.Run(); }, Takes::Now);
}

}  // namespace

void EventBuildNewConstruction::Describe(Fields& fields) {
  fields.Required("constructionType", constructionType);
  fields("onBuildConstruction", onBuildConstruction);
}

void EventBuildNewConstruction::OnCreate() {
  const auto onBuilt = [this](ConstructionType built) {
    // One message serves all constructions: with ROLLER_COASTER set here, a built WHEEL runs
    // nothing.
    if (built == constructionType) onBuildConstruction.Run();
  };
  Bus().Listen(MessageName::kOnBuildConstruction, this, onBuilt, Takes::Now);
}

void EventCallship::Describe(Fields& fields) {
  // The content field has this name, but the CallShip message runs the list.
  fields("upgradeSecurityCarParkingEvent", upgradeSecurityCarParkingEvent);
}

void EventCallship::OnCreate() { RunOn(ConstString::CallShip, this, upgradeSecurityCarParkingEvent); }

void EventUpgradeCamera::Describe(Fields& fields) { fields("upgradeCameraEvent", upgradeCameraEvent); }

void EventUpgradeCamera::OnCreate() { RunOn(ConstString::UpgradeCamera, this, upgradeCameraEvent); }

void EventUpgradeSecurityCarParking::Describe(Fields& fields) {
  fields("upgradeSecurityCarParkingEvent", upgradeSecurityCarParkingEvent);
}

void EventUpgradeSecurityCarParking::OnCreate() {
  RunOn(ConstString::UpgradeSecurity, this, upgradeSecurityCarParkingEvent);
}

}  // namespace cove
