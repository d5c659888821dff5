/*
 * Takes an investor through visit, tap, question and payment. A tap on the button, or on the
 * object itself while the visit glows, leads to OpenAds, which announces the offer on the bus,
 * ends the visit and asks about a drawn gift; CompleteShowAds pays that gift and restarts the
 * wait. The two subclasses differ in their Manner and in how they give way to other offers.
 */
#include "progression/boosters/older/older_investors.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "presentation/money_effect.h"
#include "progression/boosters/offer_rules.h"
#include "state/const_string.h"
#include "state/master.h"

namespace cove {

namespace {

void ShowUnpooledMoneyText(Vec3 position, double money) {
  Object& text = Instantiate(Master::LoadPrefab("Effects/MoneyEffect"), position, kNoRotation);
  text.Get<MoneyEffect>()->StartEffect(money);
}

}  // namespace

OlderInvestor::OlderInvestor(const Manner& manner)
    : OlderBooster({AdsType::INVESTOR, "NotificationInvestorBtn", manner.waitField}), _manner(manner) {}

void OlderInvestor::Begin() {
  Bus().Listen(ConstString::OpenViewAdsPopup, this, &OlderInvestor::OnOfferOpened, Takes::NextFrame);
  _isWaiting = true;
}

void OlderInvestor::OnWaitOver() {
  _visit.Begin(*this);
  ShowButton();
}

void OlderInvestor::OnPointerUp(const PointerEvent& /*event*/) {
  if (_visit.IsGlowing()) OpenAds();
}

void OlderInvestor::OpenAds() {
  Bus().Send(ConstString::OpenViewAdsPopup, AdsType::INVESTOR);
  _time = _timeDelay;
  _visit.End();
  HideButton();

  _visit.DrawGift(_manner.goldInTen);
  const DialogData* row = FindDialogRow(_visit.Panel());
  // A missing row gives an empty text but still opens the dialog. Otherwise content "Take",
  // separator " " and gift "500" read "Take 500 ?".
  OpenDialog(_visit.Panel(),
             row != nullptr ? fmt::format("{}{}{} ?", row->content, _manner.separator, _visit.GiftText()) : "");
}

void OlderInvestor::CompleteShowAds() {
  CountView(AdsType::INVESTOR);
  _visit.Pay(*this, _manner.showMoneyText);
  RestartWait();
}

AdsInvestorOrigin::AdsInvestorOrigin()
    : OlderInvestor({.waitField = "timeDelay", .goldInTen = 2, .separator = " ", .showMoneyText = &MoneyEffect::Show}) {
}

void AdsInvestorOrigin::OnFrame() {
  if (!_isWaiting || _isPauseCheckForOtherAds) return;
  // Counted before MayBeOffered is asked: a wait of 60 seconds with the video ready at 75 ends at
  // 75, where the base class would need 135.
  _time -= Time().Delta();
  if (_time > 0 || !MayBeOffered()) return;
  _isWaiting = false;
  OnWaitOver();
}

void AdsInvestorOrigin::OnOfferOpened(const Message& message) {
  if (const auto* kind = message.Payload<AdsType>(); kind != nullptr && *kind == AdsType::INVESTOR) return;
  _isPauseCheckForOtherAds = true;
  // HideButton would clear _isButtonShowed, by which OnOfferFinished knows to bring the button
  // back.
  _button.SlideOut();
  _visit.End();
}

void AdsInvestorOrigin::OnOfferFinished() {
  if (_isButtonShowed) ShowButton();
  _isPauseCheckForOtherAds = false;
}

void AdsInvestorOrigin::HideButton() {
  _isButtonShowed = false;
  _button.SlideOut();
}

InvestorRewardOrigin::InvestorRewardOrigin()
    : OlderInvestor(
          {.waitField = "timeShowReward", .goldInTen = 1, .separator = "", .showMoneyText = &ShowUnpooledMoneyText}) {}

// The payload goes unread, so the investor's own announcement stops the wait too; RestartWait or
// OnOfferFinished sets it going again.
void InvestorRewardOrigin::OnOfferOpened(const Message& /*message*/) {
  if (_isButtonShowed) HideButton();
  _isWaiting = false;
  _visit.End();
}

}  // namespace cove
