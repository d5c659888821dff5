/*
 * Starts an engine on a scene with a loader or device components and checks what the first frames
 * settle: frame rate, language, and the change to the park scene. The save outlives each `Start`,
 * so a test can start again and see which choices were kept. The park is a bare scene named
 * "Backup", so that name tells that it was loaded.
 */
#include "engine/machine/store.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "state/register.h"
#include "support/engine_test.h"

namespace cove {
namespace {

constexpr std::string_view kLoadingScreen = R"(
  object "Screen" { object "Loader" { LoadingAnim {}, object "LoadingAnimTxt" { Text {} } } })";

class Startup : public EngineTest {
 protected:
  Startup() {
    RegisterState(registry);
    files["scenes/park.lua"] = R"(return Scene { name = "Backup" })";
    files["locale/languages.lua"] = R"(return { tags = { English = "en", Chinese = "zh", German = "de" } })";
    files["locale/English/a.lua"] = R"(return { i_am_coming = "Coming" })";
    files["locale/German/a.lua"] = R"(return { i_am_coming = "Komme" })";
  }
};

TEST_F(Startup, FirstStartChoosesTheFrameRateByMemoryAndKeepsIt) {
  // The sizes lie on both sides of each limit: 2048 still gives 30 and 2049 gives 40, 4096 still
  // gives 40 and 4097 gives 60.
  for (const auto& [megabytes, rate] : {std::pair(2048, 30), {2049, 40}, {4096, 40}, {4097, 60}}) {
    engine.reset();
    save.values.clear();
    // The second start reports 3000, which alone would give 40, so 30 and 60 can only come from
    // the stored setting.
    for (const int reported : {megabytes, 3000}) {
      device.memoryMegabytes = reported;
      device.frameRateCap = 0;
      Start(R"(object "Device" { TargetFps {}, AntiScreenSleep {} })");
      Frames();
      EXPECT_EQ(device.frameRateCap, rate) << megabytes;
      EXPECT_EQ(TheStore().GetString("FpsSetting"), std::to_string(rate));
    }
  }
  EXPECT_TRUE(device.keepsScreenAwake);
}

TEST_F(Startup, StoredLanguageWinsOverTheDeviceWhoseLanguageIsNotStored) {
  // Korean has no tag and falls back to English. A stored language without a tag also gives
  // English, not the device's German.
  const std::tuple<std::string, std::string, std::string> cases[] = {{"", "German", "German"},
                                                                     {"", "ChineseTraditional", "Chinese"},
                                                                     {"", "Korean", "English"},
                                                                     {"German", "Chinese", "German"},
                                                                     {"Elvish", "German", "English"}};
  for (const auto& [stored, ofDevice, chosen] : cases) {
    device.language = ofDevice;
    Start(kLoadingScreen);
    // `Start` has run no frame yet, so the value is in place before the first one. It also
    // replaces what the case before stored.
    TheStore().SetString("Language", stored);
    Frames();
    EXPECT_EQ(TheLocalization().Language(), chosen) << stored << " " << ofDevice;
    EXPECT_EQ(TheStore().GetString("Language"), stored);
  }
}

TEST_F(Startup, DotsGoRoundUntilTheParkHidesTheScreen) {
  Start(kLoadingScreen);
  // The screen has to outlive the scene change, or it could not be looked up afterwards.
  TheWorld().KeepAcrossScenes(Named("Screen"));
  Frames(2);
  EXPECT_EQ(TheWorld().SceneName(), "Test");
  for (const char* shown : {"Coming..", "Coming...", "Coming.", "Coming.."}) {
    EXPECT_EQ(Named<Text>("LoadingAnimTxt").GetText(), shown);
    Wait(0.32);
  }
  EXPECT_EQ(TheWorld().SceneName(), "Backup");
  EXPECT_FALSE(Named("Screen").IsActive());
}

TEST_F(Startup, PlainLoaderShowsTheParkAfterASecondInNoChosenLanguage) {
  device.language = "German";
  Start(R"(object "Loader" { LoadingScript {} })");
  // 0.9 and then 1.1 seconds enclose the one-second delay from both sides.
  Wait(0.9);
  EXPECT_EQ(TheWorld().SceneName(), "Test");
  Wait(0.2);
  EXPECT_EQ(TheWorld().SceneName(), "Backup");
  EXPECT_EQ(TheLocalization().Language(), "English");
}

}  // namespace
}  // namespace cove
