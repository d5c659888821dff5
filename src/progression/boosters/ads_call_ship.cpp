/*
 * Tests its condition whenever a guest joins a queue, and shows the offer if the wait is over and
 * there is room; accepting it calls the ship and restarts the wait.
 */
#include "progression/boosters/ads_call_ship.h"

#include "progression/boosters/offer_rules.h"
#include "state/game_data_manager.h"

namespace cove {

namespace {

/// After that many landings the player knows where to look.
constexpr int kLandingsShown = 2;

}  // namespace

void AdsCallShip::AssignObjects() {
  AdsAbstract::AssignObjects();
  BindButton("NotificationCallShip");
}

void AdsCallShip::RegisterListener() {
  AdsAbstract::RegisterListener();
  CountQueuedGuests(this, [this] { CheckConditionShowAds(); });
}

void AdsCallShip::CheckConditionShowAds() {
  if (AwaitsCondition() && HasRoomForShip()) ShowOffer();
}

void AdsCallShip::CompleteShowAds() {
  CountView(AdsType::CALL_SHIP);
  CallShip();
  // Counting from 0, the first two accepted offers move the camera; at 2 the count stays put and
  // the camera is left alone.
  if (GameDataManager::currentCameraMoveToShip < kLandingsShown) {
    ++GameDataManager::currentCameraMoveToShip;
    GlideToShipLanding();
  }
  CheckTimeConditionShowAds();
}

}  // namespace cove
