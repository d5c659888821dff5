/*
 * Builds message names by joining a fixed part with the name of a kind or with a number. No
 * separator is added, so a message arrives only if sender and listener build it from the same
 * parts.
 */
#include "state/messages.h"

namespace cove {

namespace {

std::string Joined(std::string_view first, std::string_view second) { return std::string(first).append(second); }

}  // namespace

// The underscore between the parts belongs to the upgrade's own name: `CAR_PARK` and
// `_UPGRADE_PARKING_SPACE`.
std::string MessageName::Upgrade(ConstructionType construction, UpgradeType upgrade) {
  return Joined(NameOf(construction), NameOf(upgrade));
}

std::string MessageName::QuestProgress(ConstructionType construction, QuestType quest) {
  return Joined(NameOf(construction), NameOf(quest));
}

std::string MessageName::BuyTicket(ConstructionType construction) {
  return Joined(ConstString::BuyTicket, NameOf(construction));
}

std::string MessageName::GuestInQueue(ConstructionType attraction) {
  return Joined(ConstString::GuestInQueueEvent, NameOf(attraction));
}

std::string MessageName::SpawnEpic(ConstructionType attraction) {
  return Joined(ConstString::SpawnEpic, NameOf(attraction));
}

std::string MessageName::UpdateQueueTicketEntrance(int line) {
  return Joined(ConstString::UpdateQueueTicketEntrance, std::to_string(line));
}

}  // namespace cove
