#pragma once

#include "engine/core/routine.h"
#include "ui/manager/manager_tab.h"

namespace cove {

class Button;
class LocalizedText;
class Rect;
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
  void AppearUiCountDownMarketing() const { SlideCountdownTo(_countDownPos.x + rangeMoveCountDown); }
  void HideUiCountDownMarketing() const { SlideCountdownTo(_countDownPos.x); }
  void SlideCountdownTo(float x) const;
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
  Handle<Rect> _countDownRtf;
  Handle<Text> _countDownMarketingTxt;
  /// Where the display's countdown waits out of sight.
  Vec2 _countDownPos{0};
};

}  // namespace cove
