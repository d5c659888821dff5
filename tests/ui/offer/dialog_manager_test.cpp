/*
 * Checks the offer dialog from opening to settling: the panel, title and reward shown for a type,
 * and the single answer that comes back. `Open` hands the dialog two callbacks that write into
 * `answers` and then send the event that closes popups, so an answer returns to the dialog as a
 * request to close. The granter completes within the call, so no test has to wait for a reward.
 */
#include "ui/offer/dialog_manager.h"

#include <tuple>

#include "engine/audio/audio.h"
#include "support/offer_test.h"

namespace cove {
namespace {

class Granter final : public Component, public RewardGranter {
 public:
  void OpenReward(Callback onComplete, Callback /*onFailed*/) override { onComplete(); }
};

class OfferDialog : public OfferTest {
 protected:
  void SetUp() override {
    files["locale/English/offers.lua"] = "return { ['1min_x2_speed'] = '1 min x2 speed' }";
    files["locale/languages.lua"] = "return { tags = { English = 'en' } }";
    // 330 seconds are five and a half minutes. The first test expects them to read "5 min", so the
    // half is dropped.
    dataChanges = "data.adsBoosterData.timeSpeedGameInPark = 330";
    StartPark(kDialog);
    Named("Offers").Add<Granter>();
    Frames();
  }

  static DialogManager& Manager() { return Named<DialogManager>("Offers"); }
  /// Either answer pays money, on which a prompt closes all popups.
  void Open(DialogType type = DialogType::CALL_SHIP, const std::string& content = "") {
    // `word` is a string literal, so the pointer kept in the callback stays valid however late it
    // is called.
    const auto answer = [this](const char* word) {
      return [this, word] {
        answers += fmt::format("{} while {};", word, Manager().isShow ? "shown" : "hidden");
        Bus().Send(ConstString::CloseAllPopup);
      };
    };
    Manager().InitDialog(type, content, answer("granted"), answer("declined"));
  }

  // Grows with each call, so a second answer would show up as a second entry.
  std::string answers;
};

TEST_F(OfferDialog, ShowsOnlyThePanelOfItsTypeWithItsTitleAndReward) {
  using enum DialogType;
  const std::tuple<DialogType, std::string_view, std::string_view, std::string_view> cases[] = {
      {INVESTER_REWARD_MONEY, "InvestMoneyDialog", "more_money", "25"},
      {INCREASE_SPEED_GAME, "IncreaseSpeedDialog", "acceleration", ""},
      {FREE_CHECKIN, "FreecheckinDialog", "free_checkin", ""},
      {CALL_SHIP, "CallShipDialog", "vip", ""},
      {INCREASE_REVENUE, "IncreaseRevenueDialog", "x2_revenue", ""},
      {INVESTER_REWARD_GOLD, "InvestGoldDialog", "more_coins", "25"},
      {INCREASE_REWARD_OFFLINE, "OfflineDialog", "x2_money", "25"},
      {REWARD_OFFLINE_WITHOUT_ADS, "OfflineWithoutAdsDialog", "", "25"},
  };
  for (const auto& [type, panel, title, reward] : cases) {
    Open(type, "25");
    ASSERT_EQ(OpenPanel(), panel);
    // The locale set up above has no entry for these titles, so the key itself is what appears,
    // such as `watch_video_title_vip_remove_ads`.
    EXPECT_EQ(Shown("ContentTitleTxt"), title.empty() ? "" : fmt::format("watch_video_title_{}_remove_ads", title));
    EXPECT_EQ(Shown("RewardTxt"), reward) << panel;
    EXPECT_FALSE(Named(OpenPanel() + "/VideoImg").IsActive());
  }
  Open(INCREASE_SPEED_GAME);
  EXPECT_EQ(Shown("ContentTxt"), "5 min x2 speed");
}

TEST_F(OfferDialog, IsSettledOnceThoughItsAnswerClosesAllPopups) {
  const std::tuple<Callback, std::string_view> cases[] = {
      {Accept, "granted while shown;"},
      {Decline, "declined while hidden;"},
      {[] { Bus().Send(ConstString::CloseAllPopup); }, "declined while hidden;"},
  };
  for (const auto& [answer, expected] : cases) {
    answers.clear();
    Open();
    // Leaves the opening frame, in which a request to close would be ignored.
    Frames();
    answer();
    // A late request to close must not add "declined" to an offer that is already settled.
    Bus().Send(ConstString::CloseAllPopup);
    EXPECT_EQ(answers, expected);
    EXPECT_FALSE(Manager().isShow || Named("Dialog").IsActive());
    Frames();
  }
  EXPECT_EQ(Finishes(), 2);
  EXPECT_EQ(Audio().PlayCount("ui click"), 3);
}

TEST_F(OfferDialog, OutlastsACloseAllPopupOfTheFrameInWhichItOpened) {
  Open();
  Bus().Send(ConstString::CloseAllPopup);
  EXPECT_EQ(OpenPanel(), "CallShipDialog");
}

}  // namespace
}  // namespace cove
