/*
 * Gives the boosters their shared conditions, counters and ship calls, working on game-wide state
 * and keeping none here. CountQueuedGuests maintains EconomyManager::UserInQueue from the guest
 * messages, and AttractionQueuesPercent sets that number against the room in the active
 * attractions. HasRoomForShip therefore depends on the count being kept.
 */
#include "progression/boosters/offer_rules.h"

#include <algorithm>
#include <utility>

#include "presentation/camera_handler.h"
#include "state/data/ads_booster_data.h"
#include "state/data/game_in_park_data.h"
#include "state/data/ticket_building_data.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "state/messages.h"
#include "state/usage_analytics.h"
#include "ui/constructions/ticket_building_ui.h"
#include "ui/display/game_play_ui.h"
#include "ui/popup/parts.h"

namespace cove {

namespace {

/// With more booths than this, the ship comes however long their lines are.
constexpr int kFewBooths = 3;
constexpr float kBoothsClearPercent = 50;

// The conversion comes before the division, so fractions survive: 3 of 8 gives 37.5. For 0 of 0
// the result is not a number, and each comparison made with it below is false.
float Percent(int part, int whole) { return static_cast<float>(part) * 100 / static_cast<float>(whole); }

/// Not a number without any booth row.
float BoothLinesPercent() {
  const auto& rows = GamePlayUI::Instance->lstTicketBuildingUI;
  const int places = static_cast<int>(rows.size()) * GameDataManager::Instance->ticketBuildingData->maxQueue;
  // Four booth rows with a maxQueue of 5 have 20 places, so 12 guests in line make 60 percent.
  return Percent(GuestsInLines(rows), places);
}

}  // namespace

const AdsBoosterData& BoosterData() { return *GameDataManager::Instance->adsBoosterData; }

const DialogData* FindDialogRow(DialogType dialogType) {
  const std::vector<DialogData>& rows = GameDataManager::Instance->listDialogData->lstDialogData;
  const auto row = std::ranges::find(rows, dialogType, &DialogData::dialogType);
  // The pointer leads into the list itself, so it holds only as long as the list is not changed.
  return row != rows.end() ? &*row : nullptr;
}

// Raises the total and the count of the kind together and logs both new values, so it must be
// called once for each accepted offer.
int CountView(AdsType adsType) {
  UsageAnalytics::LogAmountUserViewAds(++GameDataManager::amountUserViewAds);
  const int count = GameDataManager::GetAmountUserViewAds(adsType) + 1;
  GameDataManager::SetAmountUserViewAds(adsType, count);
  UsageAnalytics::LogAmountUserViewTypeAds(adsType, count);
  return count;
}

float AttractionQueuesPercent() {
  int room = 0;
  for (const GameInParkData* game : GameDataManager::GetListGameInParkActive()) {
    room += GameDataManager::GetAmountQueueConstruction(game->constructionType);
  }
  return Percent(EconomyManager::UserInQueue, room);
}

bool HasRoomForShip() {
  // With lines at 60 percent, three booths hold the ship back and four do not. Exactly 50 percent
  // still counts as clear.
  const bool boothsAreBusy =
      GameDataManager::currentAmountEntranceTicket <= kFewBooths && BoothLinesPercent() > kBoothsClearPercent;
  return !boothsAreBusy && AttractionQueuesPercent() < static_cast<float>(BoosterData().percentCallShip);
}

bool AreBoothLinesLong() { return BoothLinesPercent() > static_cast<float>(BoosterData().percentFreeCheckIn); }

void CountQueuedGuests(Owner owner, Callback onGuestJoined) {
  auto join = [onGuestJoined = std::move(onGuestJoined)] {
    // The guest is counted before the callback runs, so the condition tested there already
    // includes them.
    ++EconomyManager::UserInQueue;
    onGuestJoined();
  };
  Bus().Listen(ConstString::GuestInQueueEvent, owner, std::move(join), Takes::NextFrame);
  Bus().Listen(ConstString::GuestOutQueueEvent, owner, [] { --EconomyManager::UserInQueue; }, Takes::NextFrame);
}

void CallShip() { Bus().Send(ConstString::CallShip, GameDataManager::GetAmountUserInShip()); }

void GlideToShipLanding() { CameraHandler::instance->FlyTo(ScenePart("posSwinDino")); }

}  // namespace cove
