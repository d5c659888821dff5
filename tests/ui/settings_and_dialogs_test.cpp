/*
 * Checks the frame rate setting and the rating popup on small screens written as Lua, which hold
 * just the parts that the dialogs need. The tests act as a player would, by slider, clicks and
 * opening events, and then read the game's data and the device. A test may start the engine
 * several times, once for each of its cases.
 */
#include "engine/widgets/slider.h"
#include "support/manager_test.h"

namespace cove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Settings : public ManagerTest {
 protected:
  void OpenSettings(int megabytes) {
    // Ends the engine of the round before, so that the next one starts with the memory, cap and
    // save set here.
    engine.reset();
    device.memoryMegabytes = megabytes;
    // Zero stands for "no rate applied yet" in this round, which the tests compare with.
    device.frameRateCap = 0;
    save.values["FpsSetting"] = "30";
    StartScreens(R"lua(object "Settings" {
      SettingInfoPopup {},
      parts { "PopupGroup", "CloseBtn", "StatusMusicBtn", "StatusSoundBtn", "ChangeLanguageBtn", "FlagImg", "Dialog",
              "Yes", "No" },
      object "Slider" { Slider { max = 2, wholeNumbers = true } },
      object "PopupSettingLanguage" { PopupSettingLanguage {}, parts { "PopupGroup", "CloseBtn", "Tick" } },
    })lua");
    Bus().Send("OpenPopupConstruction_", ConstructionType::SETTING);
  }
  static Slider& FrameRate() { return Named<Slider>("Slider"); }
};

TEST_F(Settings, AFrameRateAppliesAtOnceUnlessMemoryIsShort) {
  // Option 1 sets 40 and needs more than 3500 MB; option 2 sets 60 and needs at least 6144 MB. The
  // pairs sit on both sides of each limit: 3500 asks first, 3501 applies at once.
  const struct {
    int megabytes;
    float option;
    int cap;
  } cases[] = {{3500, 1, 0}, {3501, 1, 40}, {4000, 2, 0}, {6143, 2, 0}, {6144, 2, 60}};
  for (const auto& [megabytes, option, cap] : cases) {
    OpenSettings(megabytes);
    FrameRate().SetValue(option);
    EXPECT_EQ(device.frameRateCap, cap) << megabytes;
    EXPECT_EQ(IsShown("Dialog"), cap == 0) << megabytes;
  }
}

TEST_F(Settings, TheSliderShowsTheRateInForceHoweverTheQuestionEnds) {
  const std::pair<const char*, const char*> cases[] = {{"Yes", "60"}, {"No", "30"}, {"CloseBtn", "30"}};
  for (const auto& [answer, rate] : cases) {
    // 3000 MB is below both limits, so the question is sure to come up.
    OpenSettings(3000);
    FrameRate().SetValue(2);
    Click(answer);
    // An answer may close the whole popup; the slider is then read after opening it again.
    if (!IsShown("PopupGroup")) Bus().Send("OpenPopupConstruction_", ConstructionType::SETTING);
    EXPECT_FALSE(IsShown("Dialog"));
    EXPECT_EQ(GameDataManager::fpsSetting.Get(), rate);
    // Makes a string of one side so that the text is compared, not two pointers. The slider stands
    // at 2 for "60" and at 0 for "30".
    EXPECT_EQ(FrameRate().Value(), rate == std::string("60") ? 2 : 0);
  }
}

class Rating : public ManagerTest {
 protected:
  static std::string Objects(std::string_view url) {
    // Doubled braces come out of the formatting as single ones; only the address is filled in.
    return fmt::format(R"lua(object "Rate" {{
      DialogRate {{ url = "{}" }}, parts {{ "Dialog", "1", "2", "3", "4", "5", "ClosePopup", "SubmitRateBtn" }},
    }})lua",
                       url);
  }
  // With no stars given, the rating is submitted without a choice.
  static void Rate(std::string_view stars) {
    Bus().Send("EventOpenRatePopup");
    if (!stars.empty()) Click(stars);
    Click("SubmitRateBtn");
  }
};

TEST_F(Rating, TheThirdPoorRatingCountsAsRatedAndNoStarCountsAsNothing) {
  StartScreens(Objects("https://store.example/cove"));
  Rate("2");
  Rate("");
  EXPECT_TRUE(IsShown("Dialog"));
  Rate("1");
  EXPECT_FALSE(GameDataManager::isRated);
  Rate("2");
  EXPECT_TRUE(GameDataManager::isRated);
  // Counts openings, not ratings: the one without a star is included, though only three ratings
  // were given.
  EXPECT_EQ(GameDataManager::amountOpenPopupRate.Get(), 4);
  EXPECT_THAT(device.openedAddresses, IsEmpty());
}

TEST_F(Rating, AGoodRatingOpensTheStorePageIfThereIsOne) {
  for (const char* url : {"", "https://store.example/cove"}) {
    StartScreens(Objects(url));
    Rate("3");
    EXPECT_TRUE(GameDataManager::isRated);
    EXPECT_FALSE(IsShown("Dialog"));
  }
  // A single address after two rounds: the empty one opened nothing.
  EXPECT_THAT(device.openedAddresses, ElementsAre("https://store.example/cove"));
  EXPECT_THAT(StartFault(Objects("file:///etc/passwd")), HasSubstr("http or https"));
}

}  // namespace
}  // namespace cove
