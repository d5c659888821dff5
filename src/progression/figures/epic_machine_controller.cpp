/*
 * Turns a machine's fragments into eggs and remembers between sessions what is still owed.
 * SetDataMachineEpic fills a budget for each rarity and Draw takes an egg out of them; animation,
 * detail view, OnEggStored and the next start then repeat until Draw finds nothing and EndSequence
 * clears up. CalculatorListForRandomEpic must have filled the pools first, for Draw picks from
 * them alone. Draw lowers the budgets only in memory and the store follows once the egg is saved,
 * so a session cut short still owes that egg's fragments.
 */
#include "progression/figures/epic_machine_controller.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/machine/store.h"
#include "engine/scene/world.h"
#include "presentation/sound/audio_manager.h"
#include "progression/figures/epic_element_detail.h"
#include "progression/figures/epic_upgrade_info_popup.h"
#include "progression/figures/epic_upgrade_ui.h"
#include "progression/figures/machine_anim.h"
#include "state/common.h"
#include "state/const_string.h"
#include "state/messages.h"
#include "state/store/store_key.h"
#include "ui/display/game_play_ui.h"

namespace cove {
namespace {

/// Followed by a rarity's name.
constexpr std::string_view kFragmentsOwed = "FragmentsOwed";

bool IsIncomplete(const EpicUpgradeUI& tile) { return tile.GetFragment() < tile.GetMaxFragment(); }

int ShareOf(const MachineData& machine, FigureType type) {
  switch (type) {
    case FigureType::NORMAL:
      return machine.NormalEpic;
    case FigureType::SPECIAL:
      return machine.SpecialEpic;
    case FigureType::COLLECTOR:
      return machine.CollectorEpic;
  }
  return 0;
}

}  // namespace

bool EpicMachineController::Rarity::HasRoom() const {
  // Tested afresh, since tiles can fill up after the pool was built.
  return std::ranges::any_of(pool, [](const EpicUpgradeUI* tile) { return tile != nullptr && IsIncomplete(*tile); });
}

void EpicMachineController::OnFirstRun() {
  _epicUpgradeInfoPopup = FindByType<EpicUpgradeInfoPopup>();
  _machineAnim = FindByType<MachineAnim>();
  // By then the collection has its tiles, and listens.
  After(this, NextFrame(), [this] { SettleLastSession(); });
}

void EpicMachineController::CalculatorListForRandomEpic() {
  for (Rarity& rarity : _rarities) {
    // Skipped while a machine is in use; SettleLastSession therefore sets the flag before it calls
    // here, or the restored budgets would be wiped.
    if (!Common::IsUseMachine) rarity.budget = 0;
    rarity.pool.clear();
    for (EpicUpgradeUI* tile : _epicUpgradeInfoPopup->epicUpgradeUis) {
      if (tile->figureType == rarity.type && IsIncomplete(*tile)) {
        rarity.pool.emplace_back(tile);
      }
    }
  }
}

void EpicMachineController::SetDataMachineEpic(const MachineData& machine) {
  for (Rarity& rarity : _rarities) {
    rarity.budget = ShareOf(machine, rarity.type);
    // Stays true after the budget is spent, so the rarity can still inherit from a full one.
    rarity.isHandedOut = rarity.budget > 0;
  }
  StoreBudgets();
  StartRandomEpicAndOpenNextEpic();
}

void EpicMachineController::StartRandomEpicAndOpenNextEpic() {
  _egg = Draw();
  if (!_egg) {
    GamePlayUI::Instance->SetIndexTotalGem();
    EndSequence();
    return;
  }
  AudioManager::PlayAudioSound("final egg 2");
  // The egg is copied into the callback, while the figure's present count is read only when the
  // callback runs.
  _machineAnim->StartAnimEgg(static_cast<EggType>(_egg->tile->figureType), [egg = *_egg] {
    ShowDetailEpicWithAnim(*egg.tile, egg.tile->GetFragment(), egg.fragments);
  });
}

bool EpicMachineController::HasFiguresFor(const MachineData& machine) const {
  // Before the collection is found, nothing is known to be complete.
  if (!_epicUpgradeInfoPopup) return true;
  return std::ranges::any_of(_epicUpgradeInfoPopup->epicUpgradeUis, [&machine](const EpicUpgradeUI* tile) {
    return ShareOf(machine, tile->figureType) > 0 && IsIncomplete(*tile);
  });
}

EpicUpgradeUI& EpicMachineController::GetEpicForRandom(const Pool& pool) {
  std::vector<EpicUpgradeUI*> incomplete;
  for (EpicUpgradeUI* tile : pool) {
    if (tile != nullptr && IsIncomplete(*tile)) incomplete.push_back(tile);
  }
  // Needs at least one incomplete tile; Draw makes sure of that with HasRoom.
  return *incomplete[Random().Index(incomplete.size())];
}

void EpicMachineController::ShowDetailEpicWithAnim(EpicUpgradeUI& tile, int fragmentOrigin, int fragmentPlus) {
  Bus().Send(MessageName::kShowDetailEpicWithAnim, EggResult{&tile, fragmentOrigin, fragmentPlus});
}

void EpicMachineController::OnEggStored() {
  _egg.reset();
  StoreBudgets();
}

void EpicMachineController::HandOutTheRest() {
  if (!Common::IsUseMachine) return;
  _machineAnim->StopAnimEgg();
  // An egg already drawn has left its budget, so it goes first or its fragments would be lost.
  // Each further egg takes at least 1 fragment, so the budgets run out and the loop ends.
  for (std::optional<Egg> egg = _egg ? _egg : Draw(); egg; egg = Draw()) {
    const EpicUpgradeUI& tile = *egg->tile;
    const int fragmentOrigin = tile.GetFragment();
    EconomyManager::SetFragmentEpic(tile, fragmentOrigin + egg->fragments);
    if (fragmentOrigin == 0) tile.Announce();
    EpicElementDetail::CheckSendEvent(tile);
  }
  EndSequence();
}

std::optional<EpicMachineController::Egg> EpicMachineController::Draw() {
  HandOnBudgets();
  for (Rarity& rarity : _rarities) {
    if (rarity.budget < 1 || !rarity.HasRoom()) continue;
    EpicUpgradeUI& tile = GetEpicForRandom(rarity.pool);
    // What does not fit into the figure stays in the budget.
    const int fragments = std::min(Random().Range(1, rarity.budget), tile.GetMaxFragment() - tile.GetFragment());
    // With a budget of 8, a roll of 6 and room for 4, the egg gets 4 and the budget keeps 4.
    rarity.budget -= fragments;
    return Egg{&tile, fragments};
  }
  return std::nullopt;
}

void EpicMachineController::HandOnBudgets() {
  // Looks outward step by step, the lower neighbour first, and accepts only a rarity that this
  // machine hands out and that has room. With budgets 2, 0 and 5, index 0 full and index 1 not
  // handed out, it lands on index 2 and the budgets become 0, 0 and 7.
  const auto heir = [this](std::size_t from) -> Rarity* {
    for (std::size_t step = 1; step < _rarities.size(); ++step) {
      for (const std::size_t to : {from - step, from + step}) {
        // An index below 0 wraps round beyond the end.
        if (to < _rarities.size() && _rarities[to].isHandedOut && _rarities[to].HasRoom()) return &_rarities[to];
      }
    }
    return nullptr;
  };
  for (std::size_t index = 0; index < _rarities.size(); ++index) {
    Rarity& rarity = _rarities[index];
    if (rarity.budget < 1 || rarity.HasRoom()) continue;
    if (Rarity* taker = heir(index)) taker->budget += rarity.budget;
    // Without an heir the fragments lapse.
    rarity.budget = 0;
  }
}

void EpicMachineController::EndSequence() {
  Common::IsUseMachine = false;
  _egg.reset();
  // Zeroed before StoreBudgets, or the next start would hand them out again.
  for (Rarity& rarity : _rarities) rarity.budget = 0;
  StoreBudgets();
  // The tiles, and what the machines have left.
  Bus().Send(ConstString::UpdateListEpicData);
}

void EpicMachineController::StoreBudgets() const {
  for (const Rarity& rarity : _rarities) TheStore().SetInt(StoreKey(kFragmentsOwed, rarity.type), rarity.budget);
}

void EpicMachineController::SettleLastSession() {
  for (Rarity& rarity : _rarities) {
    rarity.budget = TheStore().GetInt(StoreKey(kFragmentsOwed, rarity.type));
    // Rebuilt from what is left, so a rarity already spent in the last session cannot inherit now.
    rarity.isHandedOut = rarity.budget > 0;
  }
  Common::IsUseMachine = std::ranges::any_of(_rarities, [](const Rarity& rarity) { return rarity.budget > 0; });
  CalculatorListForRandomEpic();
  // Stores the fragments without playing any egg, and returns at once if nothing was owed.
  HandOutTheRest();
}

}  // namespace cove
