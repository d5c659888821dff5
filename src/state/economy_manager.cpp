/*
 * Keeps one economy manager alive across scenes, sets its offline allowance and label flags on the
 * first run, and has the exit time noted on pause and quit.
 */
#include "state/economy_manager.h"

#include "engine/core/message_bus.h"
#include "engine/machine/machine.h"
#include "engine/scene/world.h"
#include "state/common.h"
#include "state/const_string.h"
#include "state/game_data_manager.h"

namespace cove {

namespace {

constexpr float kOfflineAllowanceMinutes = 300;

}  // namespace

// The queue count is reset before the check for a duplicate, so a later copy clears it too before
// it goes.
void EconomyManager::OnCreate() {
  UserInQueue = 0;
  if (Instance) {
    Destroy();
    return;
  }
  Instance = this;
  TheWorld().KeepAcrossScenes(GetObject());
}

void EconomyManager::OnFirstRun() {
  CallbackUpgradeTicket();
  // Tickets are credited by each construction's `ConstructionIncome`; one that names no construction earns nothing.
  Bus().Listen(ConstString::BuyTicket, this, [] {}, Takes::NextFrame);
  maxTimeReceiveIncomeWhenExitGame = kOfflineAllowanceMinutes;
}

void EconomyManager::OnPause(bool paused) {
  if (paused) GameDataManager::NoteExitTime();
}

void EconomyManager::OnQuit() { GameDataManager::NoteExitTime(); }

}  // namespace cove
