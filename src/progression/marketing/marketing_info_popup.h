#pragma once

#include "engine/core/routine.h"
#include "ui/display/sliding_widgets.h"
#include "ui/manager/manager_tab.h"

namespace cove {

class Button;
class LocalizedText;
class Text;

/// The manager popup's marketing tab, which also runs the campaign and its countdown on the display. A campaign brings
/// more cars for some minutes. Its price must be owned to start it, but is not taken.
class MarketingInfoPopup final : public ManagerTab {
 public:
  /// How far the display's countdown slides in.
  float rangeMoveCountDown = 0;

  void InitTab() override;
  void DisalbeTab() { _popupGroup->SetActive(false); }
  void DisableTab() override { DisalbeTab(); }

  /// Changes what the tab shows, and never the running campaign.
  void SelectCampaign(int index);
  void BuyCampaign();

  void Describe(Fields& fields) override { fields("rangeMoveCountDown", rangeMoveCountDown); }

 private:
  void OnFirstRun() override;

  void AssignObject();
  void StateDefault();
  void CheckStateCampaign();
  void ShowCampaign(int index);
  void SetStateBtnBuyCampaign() const;
  void CallbackUpdateStateButtonBuyCampaign();
  double Price() const;

  void StartCountdown();
  Routine IeStartAnimTimeCampaign();
  void EndCampaign() const;
  void UpdateTimeCountDown(int seconds) const;
  void AppearUiCountDownMarketing() { _countDownMarketing.SlideTo({rangeMoveCountDown, 0}); }
  void HideUiCountDownMarketing() { _countDownMarketing.SlideTo(Vec2(0)); }
  static void SendEventTimeSpawnCarChange();

  Handle<Object> _popupGroup;
  Handle<LocalizedText> _infoCampaignTxt;
  Handle<Text> _percentVisitorsTxt;
  Handle<Text> _timeCampaignTxt;
  Handle<Image> _bgFillAmountImg;
  Handle<Text> _currentTimeTxt;
  Handle<Button> _buyCampaignBtn;
  Handle<Text> _priceBuyCampaignTxt;
  Handle<Object> _activeAdvertisingCampaignTxt;
  /// The mark on the chosen campaign, and the object whose children are its places.
  Handle<Object> _tickImg;
  Handle<Object> _lstTickPosition;
  int _currentIndexCampaign = 0;

  RoutineHandle _lastRoutine;
  SlidingWidget _countDownMarketing;
  Handle<Text> _countDownMarketingTxt;
};

}  // namespace cove
