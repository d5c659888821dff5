/*
 * Keeps the glow and the drawn gift of one investor. Begin and End switch the glow and tell the
 * pearl by message. DrawGift has to run before Panel, GiftText and Pay, which all read the stored
 * draw, so that the dialog promises what is then paid.
 */
#include "progression/boosters/investor_visit.h"

#include "engine/core/message_bus.h"
#include "engine/core/random.h"
#include "engine/pool/object_pool.h"
#include "presentation/effects/effect_manager.h"
#include "state/common.h"
#include "state/const_string.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "state/master.h"
#include "ui/buttons/price_button.h"

namespace cove {

namespace {

constexpr Vec3 kEffectOffset{0, 5, 0};
constexpr Vec3 kMoneyTextPosition{10, 6, -19};
constexpr float kMoneyTextDelay = 0.25F;

}  // namespace

void InvestorVisit::Begin(const Component& investor) {
  // A glow that is still there is kept, so a repeated Begin does not put a second one over it.
  if (!_collectMoneyFx) {
    _collectMoneyFx = EffectManager::Instance->ShowCollectMoneyFx(investor.Position() + kEffectOffset);
  }
  Bus().Send(ConstString::EnableInvestReward);
}

void InvestorVisit::End() {
  if (_collectMoneyFx) ObjectPool::Return(*_collectMoneyFx);
  // Clearing the handle makes IsGlowing false and keeps a second End from returning the same
  // object to the pool twice.
  _collectMoneyFx = nullptr;
  Bus().Send(ConstString::OpenRewardInvestorRewardInvestor);
}

void InvestorVisit::DrawGift(int goldInTen) {
  // With goldInTen at 2, a draw of 1 or 2 means gold and 3 to 10 means money; on island 1 it is
  // money whatever was drawn.
  _isRewardMoney = Random().Range(1, 11) > goldInTen || GameDataManager::currentAmountIsland == 1;
  _rewardGold = EconomyManager::GetRewardInvestorsGold();
  _rewardMoney = EconomyManager::GetRewardInvestorsMoney();
}

DialogType InvestorVisit::Panel() const {
  return _isRewardMoney ? DialogType::INVESTER_REWARD_MONEY : DialogType::INVESTER_REWARD_GOLD;
}

std::string InvestorVisit::GiftText() const {
  return _isRewardMoney ? MoneyTextWithIcon(_rewardMoney) : Common::iconGold + MoneyText(_rewardGold);
}

void InvestorVisit::Pay(const Component& investor, MoneyTextMaker showMoneyText) const {
  if (!_isRewardMoney) {
    GameDataManager::totalGold += _rewardGold;
    return;
  }
  EffectManager::Instance->ShowMoneyEffect(investor.Position() + kEffectOffset);
  GameDataManager::totalMoney += _rewardMoney;
  // The amount is copied into the callback, so a new draw within the delay cannot change the text.
  Master::WaitAndDo(&investor, kMoneyTextDelay,
                    [showMoneyText, money = _rewardMoney] { showMoneyText(kMoneyTextPosition, money); });
  Bus().Send(ConstString::ReceiveRewardInvestor);
}

}  // namespace cove
