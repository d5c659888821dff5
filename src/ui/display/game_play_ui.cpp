/*
 * Connects the permanent layer over the park with the rest of the game, mostly through messages.
 * On the first run it looks up its parts, paints the counters once, binds the buttons and then
 * starts to listen; from then on each counter follows its own change message. Rewards for tapped
 * scenery go straight into GameDataManager. The place of the gold counter among its siblings
 * doubles as state: away from its first place, it counts as lifted and ignores clicks.
 */
#include "ui/display/game_play_ui.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/machine/input.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/widget_tweens.h"
#include "presentation/money_effect.h"
#include "state/common.h"
#include "state/const_string.h"
#include "state/data/table.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "state/master.h"
#include "state/util.h"
#include "ui/buttons/click.h"
#include "ui/buttons/price_button.h"
#include "ui/manager/catalogue.h"
#include "ui/popup/close_stack.h"
#include "ui/popup/popup.h"

namespace cove {
namespace {

constexpr float kLoadingCoverSeconds = 3;
constexpr float kMoneyCounterMargin = 36;
constexpr float kMoneyCounterHeight = 52;

// One tap in five gives 2 gold instead of 1, which makes 1.2 on average.
constexpr float kSecondGoldPercent = 20;
/// A tap on the scenery earns what the park does in two seconds.
constexpr double kTapRewardsPerMinute = 30;

constexpr float kNoticeSlide = -160;
constexpr float kNoticeSeconds = 0.5F;

constexpr std::pair<std::string_view, ConstructionType> kScreenButtons[] = {
    {"TotalMoneyBtn", ConstructionType::STATS},         {"EpicBtn", ConstructionType::EPIC},
    {"MarketingBtn", ConstructionType::MARKETING},      {"QuestBtn", ConstructionType::QUEST},
    {"BuildNewGameBtn", ConstructionType::MANAGERMENT}, {"SettingBtn", ConstructionType::SETTING},
};

}  // namespace

void GamePlayUI::OnFirstRun() {
  Object& canvas = GetObject();
  ignoreClick = &ScenePart("Canvas/IgnoreClickImg");
  _totalMoneyTxt = &ScenePart<Text>("TotalMoneyTxt");
  _totalGoldTxt = &ScenePart<Text>("TotalGemTxt");
  _totalMoneyBtnRtf = &ScenePart<Rect>("TotalMoneyBtn");
  _totalGemBtn = &ScenePart("TotalGemBtn");
  _constructionManager = &ScenePart("ConstructionManager");
  _handSkipTut = &Part(canvas, "HandSkipTut");
  // Has to be read before anything lifts the counter, because this index is what later counts as
  // its normal place.
  _indexDefaultTotalGem = _totalGemBtn->SiblingIndex();
  ShowOfflineAllowance();

  // The cover may be absent, so it is looked up with a plain Find and tested.
  if (Object* cover = TheWorld().Find("LoadingAnim")) {
    Master::WaitAndDo(cover, kLoadingCoverSeconds, [cover] { cover->SetActive(false); });
  }
  HandleCallbackTotalMoneyChange();
  HandleCallbackTotalGoldChange();
  BindButtons();
  ListenToMessages();
}

void GamePlayUI::BindButtons() {
  for (const auto& [name, screen] : kScreenButtons) {
    OnClick(Part<Button>(GetObject(), name), this, [type = screen] { OpenPopupOf(type); });
  }
  OnClick(Part<Button>(GetObject(), "OpenIslandBtn"), this, [this] { OpenIslands(); });
  ScenePart<Button>("TotalGemBtn").Clicked().Subscribe(this, [this] {
    if (_totalGemBtn->SiblingIndex() != _indexDefaultTotalGem) return;
    PlayClick();
    OpenPopupOf(ConstructionType::SHOP);
  });
}

void GamePlayUI::ListenToMessages() {
  const auto listen = [this](std::string_view name, auto handler) {
    Bus().Listen(name, this, handler, Takes::NextFrame);
  };
  listen(ConstString::EventTotalMoneyChange, &GamePlayUI::HandleCallbackTotalMoneyChange);
  listen(ConstString::EventTotalGoldChange, &GamePlayUI::HandleCallbackTotalGoldChange);
  listen(ConstString::ChangeLanguage, &GamePlayUI::ShowOfflineAllowance);
  listen(ConstString::GoFishingEvent, &RewardGoldEvent);
  listen(ConstString::GoCatchChickenEvent, &RewardGoldEvent);
  listen(ConstString::IncreaseAdditionalMoney, &RewardMoneyEvent);
  listen(ConstString::BreakEggEvent, &RewardMoneyEvent);
  listen(ConstString::EnableFreeCheckInAds, &GamePlayUI::CallBackEnableFreeCheckIn);
  listen(ConstString::CloseAllPopup, [this] { HideForTest(); });
  // Decided once, on the first run. UpdateIslandHint tests isHandSkipTutAppear again, because the
  // flag can turn true while this listener stays registered.
  if (GameDataManager::isSkipTut && GameDataManager::currentAmountIsland == 1 &&
      !GameDataManager::isHandSkipTutAppear) {
    listen(ConstString::EventTotalMoneyChange, &GamePlayUI::UpdateIslandHint);
  }
}

void GamePlayUI::OnFrame() {
  if (isBackKeyEnabled && Input().WasKeyHit(Key::Back)) CloseStack::PressTop();
}

void GamePlayUI::HandleCallbackTotalMoneyChange() {
  _totalMoneyTxt->SetText(MoneyTextWithIcon(GameDataManager::totalMoney));
  // The button grows with its text: an amount 100 wide makes it 136 wide, and the height stays at
  // 52.
  _totalMoneyBtnRtf->SetSize({_totalMoneyTxt->PreferredSize(kUnbounded).x + kMoneyCounterMargin, kMoneyCounterHeight});
}

void GamePlayUI::ShowOfflineAllowance() {
  constexpr std::string_view kHours = "5";
  ScenePart<Text>("OfflineTimeTxt").SetText(Localize("unit_hours_upper", {kHours}));
}

void GamePlayUI::HandleCallbackTotalGoldChange() {
  _totalGoldTxt->SetText(std::to_string(GameDataManager::totalGold.Get()));
}

void GamePlayUI::SetIndexTotalGem() const {
  // When the counter is already lifted a further call leaves it where it is.
  if (_totalGemBtn->SiblingIndex() == _indexDefaultTotalGem) {
    _totalGemBtn->SetSiblingIndex(_constructionManager->SiblingIndex());
  }
}

void GamePlayUI::SetIndexDefaultTotalGem() const { _totalGemBtn->SetSiblingIndex(_indexDefaultTotalGem); }

void GamePlayUI::RewardGoldEvent() {
  GameDataManager::totalGold += Util::IsCanOccurWithPercentage(kSecondGoldPercent) ? 2 : 1;
}

void GamePlayUI::RewardMoneyEvent(Vec3 position) {
  // An income of 600 a minute gives 20 for a tap.
  const double reward = EconomyManager::CalculatorIncomeInMinutesAllConstruction() / kTapRewardsPerMinute;
  GameDataManager::totalMoney += reward;
  MoneyEffect(position, reward);
}

// The qualified name is needed: inside the class, plain MoneyEffect means this method and hides
// the type of the same name.
void GamePlayUI::MoneyEffect(Vec3 position, double money) { cove::MoneyEffect::Show(position, money); }

void GamePlayUI::CallBackEnableFreeCheckIn() {
  auto* notice = Master::GetChildByName<Button>(&GetObject(), "NotificationFreeCheckinBtn");
  if (notice == nullptr) return;
  // The slide is relative to where the notice stands, and the button is made interactable only
  // when it ends.
  TweenAnchoredX(*notice->Get<Rect>(), kNoticeSlide, kNoticeSeconds)
      .Relative()
      .With(Ease::OutCubic)
      .OnComplete(notice, [notice] { notice->SetInteractable(true); });
}

void GamePlayUI::UpdateIslandHint() {
  if (!GameDataManager::isHandSkipTutAppear) _handSkipTut->SetActive(CanPayNextIsland());
}

void GamePlayUI::OpenIslands() const {
  Bus().Send(ConstString::OpenIslandManager);
  // The hint counts as used only if the hand was showing. A player who opens the islands before
  // that can still get it later; afterwards UpdateIslandHint leaves the hand off.
  if (!_handSkipTut->IsActiveSelf()) return;
  _handSkipTut->SetActive(false);
  GameDataManager::isHandSkipTutAppear = true;
}

// The caller sets IsBoostSpeedGameInPark first; otherwise the loop is skipped and both messages go
// out at once. A time of 3 falls to 2, 1 and 0 with a second's wait after each step, so the flag
// drops after two seconds and the closing message follows after three. If the flag is cleared
// elsewhere, the loop ends at its next test.
Routine GamePlayUI::IeStartCalculatorTimeSpeedGameInPark(float timeSpeedTicketGameInPark) {
  constexpr std::string_view kSpeedChanged = "ChangeSpeedGameInPark";
  Bus().Send(kSpeedChanged);
  while (Common::IsBoostSpeedGameInPark.Get()) {
    timeSpeedTicketGameInPark -= 1;
    if (timeSpeedTicketGameInPark <= 0) Common::IsBoostSpeedGameInPark.Set(false);
    co_await Seconds(1);
  }
  Bus().Send(kSpeedChanged);
  co_await NextFrame();
}

}  // namespace cove
