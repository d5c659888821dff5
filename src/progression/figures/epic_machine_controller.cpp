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

}  // namespace

void EpicMachineController::OnFirstRun() {
  _epicUpgradeInfoPopup = FindByType<EpicUpgradeInfoPopup>();
  _machineAnim = FindByType<MachineAnim>();
  // By then the collection has its tiles, and listens.
  After(this, NextFrame(), [this] { SettleLastSession(); });
}

void EpicMachineController::CalculatorListForRandomEpic() {
  for (Rarity& rarity : _rarities) {
    if (!Common::IsUseMachine) rarity.budget = 0;
    rarity.pool.clear();
    for (EpicUpgradeUI* tile : _epicUpgradeInfoPopup->epicUpgradeUis) {
      if (tile->figureType == rarity.type && tile->GetFragment() < tile->GetMaxFragment()) {
        rarity.pool.emplace_back(tile);
      }
    }
  }
}

void EpicMachineController::SetDataMachineEpic(const MachineData& machine) {
  auto& [normal, special, collector] = _rarities;
  normal.budget = machine.NormalEpic;
  special.budget = machine.SpecialEpic;
  collector.budget = machine.CollectorEpic;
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
  _machineAnim->StartAnimEgg(static_cast<EggType>(_egg->tile->figureType), [egg = *_egg] {
    ShowDetailEpicWithAnim(*egg.tile, egg.tile->GetFragment(), egg.fragments);
  });
}

EpicUpgradeUI& EpicMachineController::GetEpicForRandom(const Pool& pool) { return *pool[Random().Index(pool.size())]; }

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
  for (std::optional<Egg> egg = _egg ? _egg : Draw(); egg; egg = Draw()) {
    const EpicUpgradeUI& tile = *egg->tile;
    const int fragmentOrigin = tile.GetFragment();
    EconomyManager::SetFragmentEpic(tile, fragmentOrigin + egg->fragments);
    if (fragmentOrigin == 0) tile.Announce();
    EpicElementDetail::CheckSendEvent(tile);
  }
  EndSequence();
  Bus().Send(ConstString::UpdateListEpicData);
}

std::optional<EpicMachineController::Egg> EpicMachineController::Draw() {
  for (Rarity& rarity : _rarities) {
    if (rarity.budget < 1 || rarity.pool.empty()) continue;
    EpicUpgradeUI& tile = GetEpicForRandom(rarity.pool);
    const int roll = Random().Range(1, rarity.budget);
    rarity.budget -= roll;
    return Egg{&tile, std::min(roll, tile.GetMaxFragment() - tile.GetFragment())};
  }
  return std::nullopt;
}

void EpicMachineController::EndSequence() {
  Common::IsUseMachine = false;
  _egg.reset();
  for (Rarity& rarity : _rarities) rarity.budget = 0;
  StoreBudgets();
}

void EpicMachineController::StoreBudgets() const {
  for (const Rarity& rarity : _rarities) TheStore().SetInt(StoreKey(kFragmentsOwed, rarity.type), rarity.budget);
}

void EpicMachineController::SettleLastSession() {
  for (Rarity& rarity : _rarities) rarity.budget = TheStore().GetInt(StoreKey(kFragmentsOwed, rarity.type));
  Common::IsUseMachine = std::ranges::any_of(_rarities, [](const Rarity& rarity) { return rarity.budget > 0; });
  CalculatorListForRandomEpic();
  HandOutTheRest();
}

}  // namespace cove
