/*
 * Adds income to a held total once a second and moves that total to the player's money, on a click
 * or after a wait. The cycle goes from waiting to a pooled sign to the payout, which starts the
 * next wait. Earning has its own timer and goes on through all of these stages.
 */
#include "park/scenery/sushi_income.h"

#include <utility>

#include "engine/draw/model_renderer.h"
#include "engine/pool/object_pool.h"
#include "presentation/effects/effect_manager.h"
#include "presentation/money_effect.h"
#include "presentation/sound/audio_manager.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "state/master.h"

namespace cove {
namespace {

constexpr Vec3 kSignOffset{0, 5, 0};
constexpr Vec3 kUnattendedBurstOffset{0, 10, 0};
constexpr Vec3 kMoneyTextOffset{0, 6, 0};
constexpr float kMoneyTextDelay = 0.25F;

}  // namespace

void SushiIncome::Describe(Fields& fields) {
  fields.Required("timeShowIncomeSushi", _timeShowIncomeSushi);
  fields.Required("timeAutoReceiveIncomeSushi", _timeAutoReceiveIncomeSushi);
}

void SushiIncome::OnFirstRun() {
  // A model on this very object only marks where to tap.
  if (auto* mesh = Get<ModelRenderer>()) mesh->SetEnabled(false);
  CalculatorIncomeSushi();
  ShowStateReceiveIncomeSushi();
}

void SushiIncome::CalculatorIncomeSushi() {
  Every(this, Seconds{1}, [this] { totalIncomeSushi += EconomyManager::CalculatorSushiIncome(); });
}

void SushiIncome::ShowStateReceiveIncomeSushi() {
  // Nothing here tries again: while the flag is false no wait starts, and the cycle stands still
  // until this is called once more.
  if (GameDataManager::isTutorialShowed) {
    After(this, Seconds{_timeShowIncomeSushi}, [this] { ShowEffectReceice(true); });
  }
}

void SushiIncome::ShowEffectReceice(bool isAutoReceiveIncomeSushi) {
  // A sign still showing goes back to the pool before its handle is overwritten, or it could no
  // longer be returned from here.
  HideCollectSign();
  _collectMoneyFx = EffectManager::Instance->ShowCollectMoneyFx(Position() + kSignOffset);
  if (isAutoReceiveIncomeSushi) _coAutoReceiveIncomeSushi = StartRoutine(this, CollectUnattended());
}

Routine SushiIncome::CollectUnattended() {
  co_await Seconds{_timeAutoReceiveIncomeSushi};
  EffectManager::Instance->ShowMoneyEffect(Position() + kUnattendedBurstOffset);
  HideCollectSign();
  PayOut();
  ShowStateReceiveIncomeSushi();
}

void SushiIncome::OnPointerClick(const PointerEvent& /*event*/) {
  if (_collectMoneyFx) ReceiveIncomeSushi();
}

void SushiIncome::ReceiveIncomeSushi() {
  AudioManager::PlayAudioSound("get reward");
  const double amount = PayOut();
  EffectManager::Instance->ShowMoneyEffect(Position() + kSignOffset);
  HideCollectSign();
  Master::WaitAndDo(this, kMoneyTextDelay,
                    [amount, at = Position() + kMoneyTextOffset] { MoneyEffect::Show(at, amount); });
  // Left running, the unattended routine would pay out again and start a second wait beside the
  // one below.
  _coAutoReceiveIncomeSushi.Stop();
  ShowStateReceiveIncomeSushi();
}

void SushiIncome::HideCollectSign() {
  if (Object* sign = std::exchange(_collectMoneyFx, nullptr)) ObjectPool::Return(*sign);
}

double SushiIncome::PayOut() {
  // Reads and empties the total in one step: with 120 held, 120 is paid and returned, and the next
  // second's income starts from 0.
  const double amount = std::exchange(totalIncomeSushi, 0);
  GameDataManager::totalMoney += amount;
  return amount;
}

}  // namespace cove
