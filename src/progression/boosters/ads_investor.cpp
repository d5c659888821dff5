/*
 * Offers a gift as soon as the wait ends, with no further condition and no time limit on the
 * button, because OnFrame replaces that of the base. Button and figure both lead to OpenAds;
 * InitPopup then draws the gift and CompleteShowAds pays it. The glow is kept by _visit, whose
 * messages also open and close pearControl.
 */
#include "progression/boosters/ads_investor.h"

#include "engine/motion/animator.h"
#include "presentation/money_effect.h"
#include "presentation/sound/audio_manager.h"
#include "progression/boosters/offer_rules.h"
#include "state/common.h"
#include "state/game_data_manager.h"
#include "ui/offer/dialog_manager.h"
#include "ui/popup/records.h"

namespace cove {

namespace {

constexpr int kGoldInTen = 2;

}  // namespace

void AdsInvestor::AssignObjects() {
  AdsAbstract::AssignObjects();
  BindButton("NotificationInvestorBtn");
}

void AdsInvestor::OnFrame() {
  if (!CountWait() || !GameDataManager::isTutorialShowed) return;
  // During an island reset the offer comes without the rest of the wait. BecomeDue stops the
  // counting, so this point is passed once for each wait.
  if (TimeCheck > 0 && !Common::IsResetIsland) return;
  BecomeDue();
  _visit.Begin(*this);
  ShowOffer();
}

void AdsInvestor::OnPointerUp(const PointerEvent& /*event*/) {
  // The glow goes out when an offer opens, so further taps on the figure do nothing until the next
  // visit.
  if (_visit.IsGlowing()) OpenAds();
}

void AdsInvestor::OpenAds() {
  AdsAbstract::OpenAds();
  _visit.End();
}

void AdsInvestor::CallBackOpenViewAds() {
  AdsAbstract::CallBackOpenViewAds();
  _visit.End();
}

void AdsInvestor::InitPopup() {
  // The draw must come first, since panel and text both depend on it. A dialogType set in the
  // fields is overwritten here.
  _visit.DrawGift(kGoldInTen);
  dialogType = _visit.Panel();
  // Unlike the base, a missing row still opens the dialog, only with an empty text.
  OpenDialog(FindDialogRow(dialogType) != nullptr ? _visit.GiftText() : "");
}

void AdsInvestor::CompleteShowAds() {
  AudioManager::PlayAudioSound("get reward");
  SendQuestProgress(ConstructionType::VIEW_ADS, QuestType::VIEW_ADS_INVEST, CountView(AdsType::INVESTOR));
  _dialogManager->ShowerReward(_visit.IsMoney());
  _visit.Pay(*this, &MoneyEffect::Show);
  CheckTimeConditionShowAds();
}

void pearControl::Describe(Fields& fields) {
  fields.Required("m_Animator", _animator);
  fields.Required("fx", _fx);
}

void pearControl::OnFirstRun() {
  SetOpen(false);
  Bus().Listen(ConstString::EnableInvestReward, this, [this] { SetOpen(true); }, Takes::Now);
  Bus().Listen(ConstString::OpenRewardInvestorRewardInvestor, this, [this] { SetOpen(false); }, Takes::Now);
}

void pearControl::SetOpen(bool open) const {
  _animator->SetTrigger(open ? "open" : "Close");
  _fx->SetActive(open);
}

}  // namespace cove
