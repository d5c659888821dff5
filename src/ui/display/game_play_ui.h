#pragma once

#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace cove {

class InputField;
class Rect;
class Text;
class TicketBuildingUI;

/// The layer that always lies over the park: the two counters, the buttons that open the screens, the rewards for
/// tapping the scenery, and the back key.
class GamePlayUI final : public Component {
 public:
  static inline Handle<GamePlayUI> Instance;

  /// Lets a money text rise over that place in the park.
  static void MoneyEffect(Vec3 position, double money);
  /// Lifts the gold counter in front of the popups, where it takes no taps, and puts it back.
  void SetIndexTotalGem() const;
  void SetIndexDefaultTotalGem() const;

  // The developer panel's tools. A text that is no number adds nothing.
  static void DummyMoney(std::string_view amount);
  static void DummyCoin(std::string_view amount);
  void DummyTotalMoney() const;
  void DummyTotalGold() const;
  static void EnableMaxMoney();
  void ShowForTest() const;
  void HideForTest() const;
  static void ClearAllData();
  static void ShowAdsRewardInvest();
  void CheckShowTutorial() {}

  /// Counts a speed boost down, and announces its beginning and its end.
  static Routine IeStartCalculatorTimeSpeedGameInPark(float timeSpeedTicketGameInPark);

  void Describe(Fields& fields) override;
  void Offer(Operations& operations) override;

  /// The entrance popup's rows, one for each open booth.
  std::vector<Handle<TicketBuildingUI>> lstTicketBuildingUI;
  /// While it is shown, it takes every tap.
  Handle<Object> ignoreClick;
  /// The tutorial switches it off while a step is in progress.
  bool isBackKeyEnabled = true;

  // The developer panel, which is only there when the game is started with --dev.
  Handle<Object> forTest;
  Handle<InputField> moneyInput;
  Handle<InputField> goldInput;

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstRun() override;
  void OnFrame() override;

  void BindButtons();
  void ListenToMessages();
  void HandleCallbackTotalMoneyChange();
  void HandleCallbackTotalGoldChange();
  /// The five hours for which the park earns while the game is closed, in the language of the moment.
  static void ShowOfflineAllowance();
  static void RewardGoldEvent();
  static void RewardMoneyEvent(Vec3 position);
  void CallBackEnableFreeCheckIn();
  void UpdateIslandHint();
  void OpenIslands() const;

  Handle<Text> _totalMoneyTxt;
  Handle<Text> _totalGoldTxt;
  Handle<Rect> _totalMoneyBtnRtf;
  Handle<Object> _totalGemBtn;
  Handle<Object> _constructionManager;
  /// Points at the islands' button, for a player who skipped the tutorial and can afford the second island.
  Handle<Object> _handSkipTut;
  int _indexDefaultTotalGem = 0;
};

/// Marks the interface's canvas.
class UIController final : public Component {};

}  // namespace cove
