/*
 * Turns each firing of a purchase button into a message on the bus. The button's kind and flags
 * are looked up in a table whose rows name the upgrade and, for some, the amount to send along.
 * Buying an island bypasses the table and goes straight to the selling screen. Firings come from
 * the base class, on a tap and on every repeat of a hold.
 */
#include "ui/buttons/button_upgrade.h"

#include <algorithm>
#include <utility>

#include "engine/scene/world.h"
#include "presentation/sound/audio_manager.h"
#include "state/common.h"
#include "state/game_data_manager.h"
#include "state/messages.h"
#include "ui/buttons/island_seller.h"

namespace cove {
namespace {

using enum ConstructionType;
using enum UpgradeType;

constexpr HoldPace kPace{.firstInterval = 0.5F, .laterInterval = 0.4F, .speedUp = 0.06F};

struct Request {
  ConstructionType construction;
  // A pointer to member lets one table test a different flag of the button in each row.
  bool ButtonUpgrade::* flag;
  UpgradeType upgrade;
  /// How many places or seats it adds; null for a request that carries nothing.
  int (*amount)(ConstructionType) = nullptr;
};

/// The first that matches a button is the one that it sends.
constexpr Request kRequests[] = {
    {CAR_PARK, &ButtonUpgrade::parkingSpace, _UPGRADE_PARKING_SPACE,
     [](ConstructionType) { return GameDataManager::GetAmountCarUpgrade(); }},
    {CAR_PARK, &ButtonUpgrade::securityGuard, _UPGRADE_SECURITY_GUARD},
    {CAR_PARK, &ButtonUpgrade::securityCamera, _UPGRADE_SECURITY_CAMERA},
    {ENTRANCE_TICKETS, &ButtonUpgrade::timeTicket, _UPGRADE_TIME_TICKET},
    {ENTRANCE_TICKETS, &ButtonUpgrade::buildNewTicket, _UPGRADE_BUILD_NEW_TICKET},
    {GAME_IN_PARK, &ButtonUpgrade::ticketPrice, _UPGRADE_TICKET_PRICE},
    {GAME_IN_PARK, &ButtonUpgrade::queue, _UPGRADE_QUEUE},
    {GAME_IN_PARK, &ButtonUpgrade::seating, _UPGRADE_SEATING, &GameDataManager::GetAmountSeatsUpgradeConstruction},
    {RESTROOM, &ButtonUpgrade::reduceTime, _UPGRADE_REDUCE_TIME},
    {RESTROOM, &ButtonUpgrade::seating, _UPGRADE_SEATING},
    {BUILD_NEW_GAME_IN_PARK, &ButtonUpgrade::gameFerrisWheel, _BUILD_GAME_FERRIS_WHEEL},
    {BUILD_NEW_GAME_IN_PARK, &ButtonUpgrade::gameBalloon, _BUILD_GAME_BALLOON},
    {BUILD_NEW_GAME_IN_PARK, &ButtonUpgrade::gameGroundFerris, _BUILD_GAME_FERRIS_GROUND},
};

}  // namespace

ButtonUpgrade::ButtonUpgrade() : HoldButton(kPace) {}

void ButtonUpgrade::Describe(Fields& fields) {
  // The table is searched by this kind together with the flags, so a flag has an effect only
  // beside the kind that its row names.
  fields.Required("constructionType", constructionType);
  fields("parkingSpace", parkingSpace);
  fields("securityCamera", securityCamera);
  fields("securityGuard", securityGuard);
  fields("timeTicket", timeTicket);
  fields("buildNewTicket", buildNewTicket);
  fields("ticketPrice", ticketPrice);
  fields("seating", seating);
  fields("queue", queue);
  fields("reduceTime", reduceTime);
  fields("gameFerrisWheel", gameFerrisWheel);
  fields("gameRollerCoaster", gameRollerCoaster);
  fields("gameBalloon", gameBalloon);
  fields("gameGroundFerris", gameGroundFerris);
}

void ButtonUpgrade::OnCreate() {
  Fired().Subscribe(this, [this] { HandlerEventClickButton(); });
}

void ButtonUpgrade::OnFirstRun() {
  // Closing the popup ends the hold even if the pointer has not been lifted, so the repeats stop.
  Bus().Listen(ConstString::ClosePopupConstruction, this, [this] { EndHold(); }, Takes::NextFrame);
}

void ButtonUpgrade::HandlerEventClickButton() const {
  // The sound comes before the lookup, so it is heard even when nothing is sent.
  AudioManager::PlayAudioSound("up click");
  if (constructionType == BUY_NEW_ISLAND) {
    // Without a selling screen in the world, the tap does nothing more.
    if (auto* seller = FindByType<IslandSeller>()) seller->BuyNewIsLand();
    return;
  }

  // The order of the rows decides between several flags: an attraction's button with both
  // `ticketPrice` and `queue` set asks for the ticket price.
  const auto* request = std::ranges::find_if(
      kRequests, [this](const Request& row) { return row.construction == constructionType && this->*row.flag; });
  if (request == std::end(kRequests)) return;
  // The general kind is replaced only after the lookup, because the rows are listed under
  // `GAME_IN_PARK`; a particular attraction would match none of them.
  const ConstructionType target =
      constructionType == GAME_IN_PARK ? Common::ConstructionTypeGameInPark : constructionType;
  Message message{.name = MessageName::Upgrade(target, request->upgrade), .payload = {}};
  // The amount is asked for the actual attraction, whose seats per upgrade may differ from
  // another's. Requests without an amount function keep an empty payload.
  if (request->amount != nullptr) message.payload = request->amount(target);
  Bus().Send(std::as_const(message));
}

}  // namespace cove
