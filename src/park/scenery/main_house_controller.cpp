/*
 * Sends the cashier round the attractions at a fixed interval and lets the money bags at the house
 * grow. A timer starts `Tour`, which shows a bag on the cashier after each booth, then empties her
 * load at the house and adds at most one bag to the pile there. The bags' active flags are the
 * only record of how many there are.
 */
#include "park/scenery/main_house_controller.h"

#include <algorithm>
#include <span>

#include "park/constructions/attractions/abstract_playable_construction.h"
#include "park/constructions/attractions/playable_contruction_manager.h"
#include "park/graph/graph_check.h"
#include "park/graph/waypoint_graph.h"
#include "park/movers/walkers.h"
#include "park/scenery/errand.h"
#include "presentation/effects/effect_manager.h"
#include "state/economy_manager.h"

namespace cove {
namespace {

constexpr int kEconomyStages = 8;
constexpr float kSecondsAtBooth = 1;
constexpr Vec3 kBurstOffset{0, 2, 0};

bool IsShown(const Handle<Object>& bag) { return bag->IsActiveSelf(); }

void ShowOneMore(std::span<const Handle<Object>> bags) {
  // Fills the first gap from the front, and does nothing once all the bags are shown.
  const auto hidden = std::ranges::find_if_not(bags, IsShown);
  if (hidden != bags.end()) (*hidden)->SetActive(true);
}

}  // namespace

void MainHouseController::Describe(Fields& fields) {
  fields("endNodeID", _endNodeID);
  fields("beginNodeID", _beginNodeID);
  fields.Required("moneyPacks", _moneyPacks);
  fields.Required("cashiermoneyPacks", _cashiermoneyPacks);
  fields.Required("cashier", _cashier);
  fields.Required("moneyEffectSpawnPos", _moneyEffectSpawnPos);
  fields("secondDelayPerJob", _secondDelayPerJob);
}

void MainHouseController::Check(const ContentCheck& check) const {
  CheckRound(GraphCheck::Of<GuestPath>(check), {_beginNodeID, _endNodeID});
}

void MainHouseController::OnCreate() {
  Every(this, Seconds{_secondDelayPerJob}, [this] {
    // A tick that finds the last tour still under way is skipped, so the cashier never gets two
    // orders at once.
    if (!_tour.IsRunning()) _tour = StartRoutine(this, Tour());
  });
}

void MainHouseController::OnFirstRun() {
  // Both piles start empty, whatever the content shows.
  Hide(_moneyPacks);
  Hide(_cashiermoneyPacks);
}

Routine MainHouseController::Tour() {
  const auto attractions = FindByType<PlayableContructionManager>()->GetListPlayableConstruction();
  for (const auto& attraction : attractions) {
    co_await WalkTo(_cashier, attraction->NodeData().ticketBoothNode->number);
    co_await Seconds{kSecondsAtBooth};
    ShowOneMore(_cashiermoneyPacks);
  }

  co_await WalkTo(_cashier, _endNodeID);
  Hide(_cashiermoneyPacks);
  const auto stage = static_cast<std::size_t>(EconomyManager::GetStateEconomy(kEconomyStages));
  // The economy stage caps the pile: at stage 3 with five bags only the first three may be shown,
  // so a fourth has to wait for stage 4. The minimum is needed because `first` must not be asked
  // for more bags than there are.
  ShowOneMore(std::span(_moneyPacks).first(std::min(stage, _moneyPacks.size())));
  EffectManager::Instance->ShowMoneyEffect(_moneyEffectSpawnPos->Position() + kBurstOffset);
  co_await WalkTo(_cashier, _beginNodeID);
}

void MainHouseController::DiableMoneyOneByOne() const {
  // Searches from the back because bags are added from the front; with bags 1 to 3 shown, the
  // third goes and no gap is left.
  const auto last = std::find_if(_moneyPacks.rbegin(), _moneyPacks.rend(), IsShown);
  if (last != _moneyPacks.rend()) (*last)->SetActive(false);
}

}  // namespace cove
