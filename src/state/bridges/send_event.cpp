/*
 * Gives scenery one SendEvent operation, which content can trigger by name, and turns it into the
 * bus message of the concrete class. Senders with a place go through SendWithPlace, which adds a
 * position if one is set.
 */
#include "state/bridges/send_event.h"

#include "engine/core/message_bus.h"
#include "engine/scene/action_list.h"
#include "state/const_string.h"
#include "state/game_data_manager.h"

namespace cove {

void SendEventBase::Offer(Operations& operations) {
  operations("SendEvent", [this] { SendEvent(); });
}

void SendEventWithPlace::Describe(Fields& fields) { fields("moneyTextPos", moneyTextPos); }

void SendEventWithPlace::SendWithPlace(std::string_view message) const {
  if (moneyTextPos) {
    Bus().Send(message, moneyTextPos->Position());
  } else {
    Bus().Send(message);
  }
}

void EventIncreaseMoney::SendEvent() { SendWithPlace(ConstString::IncreaseAdditionalMoney); }

void FishStoreEvent::SendEvent() {
  // Counted before sending, so a listener that runs at once already sees the new total.
  ++GameDataManager::amountTapBuildingFishing;
  SendWithPlace(ConstString::IncreaseAdditionalMoney);
}

void BreakEggEvent::SendEvent() { SendWithPlace(ConstString::BreakEggEvent); }

void ChickenStoreSendEvent::SendEvent() { Bus().Send(ConstString::GoCatchChickenEvent); }

}  // namespace cove
