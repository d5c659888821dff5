/*
 * Runs a ride without a model by lining up the players, starting the ring and calling back after
 * the play time.
 */
#include "park/constructions/rides/shooting_gallery.h"

#include "engine/core/log.h"

namespace cove {

namespace {

constexpr Vec3 kToNextPlayer{0, 0, 1.5F};

}  // namespace

void ShootingGallery::OnFirstRun() {
  AbstractPlayableConstruction::OnFirstRun();
  LogDebug("Shooting Gallery");
}

void ShootingGallery::ExecuteLogicPlay(Callback callback) {
  Vec3 place = Position();
  for (const Handle<Guest>& player : TempListGuest) {
    player->GetObject().SetPosition(place);
    place += kToNextPlayer;
  }
  if (Ring() != nullptr) Ring()->ActivateAndCoolDown(1, GetTimeOfPlay());
  // The delay is fixed here, so a later change of the play time does not move this ride's end.
  After(this, Seconds(GetTimeOfPlay()), std::move(callback));
}

}  // namespace cove
