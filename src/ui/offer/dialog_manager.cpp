/*
 * Shows one offer at a time and turns the player's answer into a reward or a refusal. `InitDialog`
 * stores the callbacks and arms `_awaitsAnswer`, and `InitDialogFollowType` swaps in the panel.
 * Either handler must first win `TakeAnswer`, then runs its outcome and ends in `Hide`. An outcome
 * may call `InitDialog` again, in which case `Hide` finds the flag armed and leaves the new offer
 * standing.
 */
#include "ui/offer/dialog_manager.h"

#include <array>
#include <utility>

#include "engine/core/message_bus.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "state/const_string.h"
#include "state/data/ads_booster_data.h"
#include "state/game_data_manager.h"
#include "state/master.h"
#include "ui/buttons/click.h"
#include "ui/popup/close_stack.h"
#include "ui/popup/parts.h"

namespace cove {

namespace {

struct Panel {
  std::string_view name;
  /// Empty where the panel keeps its own title.
  std::string_view titleKey;
  bool showsContent;
};

/// In the order of `DialogType`.
constexpr std::array<Panel, 8> kPanels{{
    {"InvestMoneyDialog", "watch_video_title_more_money_remove_ads", true},
    {"IncreaseSpeedDialog", "watch_video_title_acceleration_remove_ads", false},
    {"FreecheckinDialog", "watch_video_title_free_checkin_remove_ads", false},
    {"CallShipDialog", "watch_video_title_vip_remove_ads", false},
    {"IncreaseRevenueDialog", "watch_video_title_x2_revenue_remove_ads", false},
    {"InvestGoldDialog", "watch_video_title_more_coins_remove_ads", true},
    {"OfflineDialog", "watch_video_title_x2_money_remove_ads", true},
    {"OfflineWithoutAdsDialog", "", true},
}};

/// The translations are written for one minute, and each "1" in them stands for the real number.
std::string SpeedBoostText() {
  // Whole minutes only: 300 seconds give "5", and 90 give "1".
  const std::string minutes = std::to_string(GameDataManager::Instance->adsBoosterData->timeSpeedGameInPark / 60);
  std::string text;
  // Going through the original text once keeps the digits just inserted from being replaced in
  // turn: for 660 seconds, "1 min" becomes "11 min".
  for (const char character : std::string(Localize("1min_x2_speed"))) {
    text += character == '1' ? minutes : std::string(1, character);
  }
  return text;
}

}  // namespace

void DialogManager::OnFirstRun() {
  _dialog = &ScenePart("Dialog");
  particleMoney = &ScenePart<ParticleSystem>("Money collect fx");
  particleGold = &ScenePart<ParticleSystem>("gold collect fx");
  // Every panel is looked up here, so a missing panel or button fails at the start and not when
  // its offer first comes up.
  for (const Panel& panel : kPanels) {
    Object& object = Part(*_dialog, panel.name);
    Part<Button>(object, "YesBtn").Clicked().Subscribe(this, [this] { HandlerBtnYesDialog(); });
    Part<Button>(object, "NoBtn").Clicked().Subscribe(this, [this] { HandlerBtnNoDialog(); });
  }
}

void DialogManager::InitDialog(DialogType dialogType, const std::string& content, Callback onComplete,
                               Callback onFailed) {
  // A dialog that is still active has its listener already, as when an answer opens the next
  // offer.
  if (!_dialog->IsActiveSelf()) {
    Bus().Listen(ConstString::CloseAllPopup, this, &DialogManager::HandlerBtnNoDialog, Takes::NextFrame);
  }
  isShow = true;
  _awaitsAnswer = true;
  _dialog->SetActive(true);
  _onComplete = std::move(onComplete);
  _onFailed = std::move(onFailed);
  InitDialogFollowType(dialogType, content);
}

void DialogManager::InitDialogFollowType(DialogType dialogType, const std::string& content) {
  // The enum value is the index, and `at` throws for a value beyond the table.
  const Panel& panel = kPanels.at(static_cast<std::size_t>(dialogType));
  // The former panel leaves the close stack too, or the back key could still reach its hidden
  // button.
  if (_dialogChild) {
    _dialogChild->SetActive(false);
    CloseStack::Remove(Part<Button>(*_dialogChild, "NoBtn"));
  }
  _dialogChild = _dialog->Find(panel.name);
  // The back key declines.
  CloseStack::Push(Part<Button>(*_dialogChild, "NoBtn"));

  if (panel.showsContent) Part<Text>(*_dialogChild, "RewardTxt").SetText(content);
  if (dialogType == DialogType::INCREASE_SPEED_GAME) {
    Part<Text>(*_dialogChild, "ContentTxt").SetText(SpeedBoostText());
  }
  if (!panel.titleKey.empty()) {
    Part<LocalizedText>(*_dialogChild, "ContentTitleTxt").SetKey(std::string(panel.titleKey));
  }
  Part(*_dialogChild, "VideoImg").SetActive(false);
  _dialogChild->SetActive(true);
}

void DialogManager::SetContentDialog(DialogType dialogType) const {
  // The reward text is looked up without `Part`, so a panel that has none is left alone instead of
  // raising a `ContentError`.
  if (dialogType != DialogType::INVESTER_REWARD_MONEY || !_dialogChild) return;
  if (auto* reward = Master::GetChildByName<Text>(_dialogChild, "RewardTxt")) reward->SetText("");
}

void DialogManager::ShowerReward(bool isMoney) const { (isMoney ? particleMoney : particleGold)->Play(); }

void DialogManager::HandlerBtnYesDialog() {
  if (!TakeAnswer()) return;
  // The granter receives both callbacks, since granting can still fail after the player has
  // accepted.
  FindByType<RewardGranter>()->OpenReward(_onComplete, _onFailed);
  Hide();
}

void DialogManager::HandlerBtnNoDialog() {
  if (!TakeAnswer()) return;
  // Cleared before the message and the callback, so that both find no offer showing; a new offer
  // made by the callback sets it again.
  isShow = false;
  // A copy, because the callback may call `InitDialog`, which overwrites `_onFailed` while it
  // runs.
  const Callback onFailed = _onFailed;
  Bus().Send(ConstString::FinishViewAds);
  if (onFailed) onFailed();
  Hide();
}

// An answer pays money, which can bring up a prompt, whose `CloseAllPopup` would answer again.
bool DialogManager::TakeAnswer() {
  if (!std::exchange(_awaitsAnswer, false)) return false;
  PlayClick();
  return true;
}

void DialogManager::Hide() {
  // `TakeAnswer` had cleared the flag, so only an `InitDialog` during the answer can have set it.
  // The dialog, the close stack entry and the listener then belong to the new offer.
  const bool answerOpenedAnother = _awaitsAnswer;
  if (answerOpenedAnother) return;
  _dialog->SetActive(false);
  _dialogChild->SetActive(false);
  CloseStack::Remove(Part<Button>(*_dialogChild, "NoBtn"));
  Bus().Unlisten(ConstString::CloseAllPopup, this, &DialogManager::HandlerBtnNoDialog, Takes::NextFrame);
  isShow = false;
}

}  // namespace cove
