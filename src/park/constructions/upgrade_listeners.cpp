/*
 * Subscribes to upgrade messages on the first run and turns them into calls on the construction
 * found on the same object. Most subscriptions go through Hear, which builds the message name from
 * a construction type and an upgrade type. The Check overrides demand the neighbouring component,
 * and the handlers then use it without a null test.
 */
#include "park/constructions/upgrade_listeners.h"

#include "park/constructions/attractions/abstract_playable_construction.h"
#include "park/constructions/car_park/car_park_controller.h"
#include "park/constructions/entrance/ticket_entrance.h"

namespace cove {

namespace {

using enum UpgradeType;

// Takes::Now is fixed here, because these listeners must act while the stored level is still the
// old one. The operation's parameters have to fit what the message carries: OnUpradeParkingSpace
// takes a number, CallbackBuildNewTicket nothing.
template <class Target, class Operation>
void Hear(ConstructionType construction, UpgradeType upgrade, Target* target, Operation operation) {
  Bus().Listen(MessageName::Upgrade(construction, upgrade), target, operation, Takes::Now);
}

}  // namespace

void CarParkUpgrade::Check(const ContentCheck& check) const {
  check.Expect(Get<CarParkController>() != nullptr, "this needs a CarParkController beside it");
}

void CarParkUpgrade::OnFirstRun() {
  Hear(ConstructionType::CAR_PARK, _UPGRADE_PARKING_SPACE, this, &CarParkUpgrade::OnUpradeParkingSpace);
  Hear(ConstructionType::CAR_PARK, _UPGRADE_SECURITY_CAMERA, this, &CarParkUpgrade::OnUpradeSecurityCamera);
  Hear(ConstructionType::CAR_PARK, _UPGRADE_SECURITY_GUARD, this, &CarParkUpgrade::OnUpradeSecurityGuard);
}

void CarParkUpgrade::OnUpradeParkingSpace(int places) { Get<CarParkController>()->UpgradeParkingSpace(places); }

void EntranceTicketsUpgrade::Check(const ContentCheck& check) const {
  check.Expect(Get<TicketEntrance>() != nullptr, "this needs a TicketEntrance beside it");
}

void EntranceTicketsUpgrade::OnFirstRun() {
  // This request has a message name of its own, as it carries a building index and a duration for
  // one ticket line.
  Bus().Listen(ConstString::UpgradeEntrance, this, &EntranceTicketsUpgrade::CallBackUpgradeEntrance, Takes::Now);
  Hear(ConstructionType::ENTRANCE_TICKETS, _UPGRADE_BUILD_NEW_TICKET, this,
       &EntranceTicketsUpgrade::CallbackBuildNewTicket);
}

void EntranceTicketsUpgrade::CallBackUpgradeEntrance(const EntranceUpgrade& upgrade) {
  Get<TicketEntrance>()->ChangeTimeTicketLine(upgrade.indexBuilding, upgrade.duration);
}

void EntranceTicketsUpgrade::CallbackBuildNewTicket() { Get<TicketEntrance>()->BuildNewTicketLine(); }

void GameInParkUpgrade::Check(const ContentCheck& check) const {
  check.Expect(Get<AbstractPlayableConstruction>() != nullptr, "this needs an attraction beside it");
}

void GameInParkUpgrade::OnFirstRun() {
  // The attraction itself is the listener here, so its callbacks are called without a detour
  // through this component. Its type is read once, on the first run; changing it later would not
  // move the subscriptions.
  auto* attraction = Get<AbstractPlayableConstruction>();
  const ConstructionType type = attraction->constructionType;
  Hear(type, _UPGRADE_TICKET_PRICE_SUCCESS, attraction, &AbstractPlayableConstruction::CallbackUpgradeSuccess);
  Hear(type, _UPGRADE_SEATING, attraction, &AbstractPlayableConstruction::CallbackUpgradeSeating);
  Hear(type, _UPGRADE_QUEUE, attraction, &AbstractPlayableConstruction::CallbackUpgradeQueue);
}

void RestroomUpgrade::OnFirstRun() {
  // Nothing here depends on the old level, so these two can wait for the next frame.
  for (const UpgradeType upgrade : {_UPGRADE_REDUCE_TIME, _UPGRADE_SEATING}) {
    Bus().Listen(MessageName::Upgrade(ConstructionType::RESTROOM, upgrade), this, [] {}, Takes::NextFrame);
  }
}

}  // namespace cove
