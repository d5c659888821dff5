// What the developer panel of `GamePlayUI` can do.

#include <charconv>

#include "engine/core/message_bus.h"
#include "engine/machine/store.h"
#include "engine/scene/action_list.h"
#include "engine/scene/world.h"
#include "engine/widgets/input_field.h"
#include "state/common.h"
#include "state/const_string.h"
#include "state/data/dialog_data.h"
#include "state/data/price_text.h"
#include "state/game_data_manager.h"
#include "state/startup/scene_names.h"
#include "ui/display/game_play_ui.h"

namespace cove {

// None of these is marked as required, so the tools that use them test the handle first and do
// nothing when it is empty.
void GamePlayUI::Describe(Fields& fields) {
  fields("forTest", forTest);
  fields("moneyInput", moneyInput);
  fields("goldInput", goldInput);
}

void GamePlayUI::Offer(Operations& operations) {
  operations.With<std::string>("DummyMoney", &DummyMoney);
  operations.With<std::string>("DummyCoin", &DummyCoin);
  operations("DummyTotalMoney", [this] { DummyTotalMoney(); });
  operations("DummyTotalGold", [this] { DummyTotalGold(); });
  operations("EnableMaxMoney", &EnableMaxMoney);
  operations("ShowForTest", [this] { ShowForTest(); });
  operations("HideForTest", [this] { HideForTest(); });
  operations("ClearAllData", &ClearAllData);
  operations("ShowAdsRewardInvest", &ShowAdsRewardInvest);
}

void GamePlayUI::DummyMoney(std::string_view amount) {
  if (const std::optional<double> money = ParseAmount(amount)) GameDataManager::totalMoney += *money;
}

// The whole text must be a whole number: "12a" and "12.5" stop early and add nothing, while "-5"
// takes five away. An empty text, or a number too large for an int, passes the comparison but
// leaves gold at 0.
void GamePlayUI::DummyCoin(std::string_view amount) {
  int gold = 0;
  const char* stop = std::from_chars(amount.data(), amount.data() + amount.size(), gold).ptr;
  if (stop == amount.data() + amount.size()) GameDataManager::totalGold += gold;
}

void GamePlayUI::DummyTotalMoney() const {
  if (moneyInput) DummyMoney(moneyInput->Value());
}

void GamePlayUI::DummyTotalGold() const {
  if (goldInput) DummyCoin(goldInput->Value());
}

// Only raises the flag: totalMoney keeps its amount, and no tool here lowers the flag again.
void GamePlayUI::EnableMaxMoney() { Common::IsInfinityMoney = true; }

void GamePlayUI::ShowForTest() const {
  if (forTest) forTest->SetActive(true);
}

void GamePlayUI::HideForTest() const {
  if (forTest) forTest->SetActive(false);
}

void GamePlayUI::ClearAllData() {
  // The store is emptied before the park loads, so that nothing the new scene reads from it comes
  // from the old save.
  TheStore().DeleteAll();
  TheWorld().LoadScene(kParkScene);
}

void GamePlayUI::ShowAdsRewardInvest() { Bus().Send(ConstString::OpenDialog, DialogType::INVESTER_REWARD_MONEY); }

}  // namespace cove
