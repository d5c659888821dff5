/*
 * Checks the notice that warns of unsaved progress, and the sentence that says since when. The
 * first test fills up the save, writes to the store and watches the banner come and go as time
 * passes. The second asks for the sentence directly, with times of its own choosing.
 */
#include "engine/machine/store.h"
#include "engine/text/text.h"
#include "support/engine_test.h"
#include "support/shipped_files.h"
#include "ui/dialogs/save_failing_notice.h"
#include "ui/register.h"

namespace cove {
namespace {

using testing::HasSubstr;

class SaveFailing : public EngineTest {
 protected:
  // Classes and files must be in place before `Start`, which the tests call themselves.
  SaveFailing() {
    RegisterUi(registry);
    AddShippedFiles(files, {"prefabs/save_failing", "locale/English/saving.", "sprites/icons/warning"});
  }

  static bool IsShown() { return Named("save failing banner").IsActive(); }
  static std::string Message() { return Named<Text>("SaveFailingTxt").GetText(); }
};

TEST_F(SaveFailing, ANoticeStaysFromAFewSecondsAfterAWriteFailsUntilWritingWorksAgain) {
  Start(R"lua(require "prefabs.save_failing")lua");
  Wait(1);
  save.isFull = true;
  TheStore().SetInt("Gold", 5);
  // Three seconds after the write the banner must still be hidden; after six it must be there.
  Wait(3);
  EXPECT_FALSE(IsShown());
  Wait(3);
  ASSERT_TRUE(IsShown());
  EXPECT_THAT(Message(), HasSubstr("since 12:00 is not saved"));
  Wait(20);
  EXPECT_TRUE(IsShown());

  save.isFull = false;
  Wait(3);
  EXPECT_FALSE(IsShown());
  // The 5 was set once, while the save was full, so it must have been kept and written later.
  EXPECT_EQ(save.values.at("Gold"), StoredValue(5));
}

TEST_F(SaveFailing, SaysSinceWhenWithTheDayWhenThatWasNotToday) {
  Start();
  const DateTime since{std::chrono::sys_days(std::chrono::year(2026) / 12 / 31) + std::chrono::hours(23) +
                       std::chrono::minutes(58)};
  EXPECT_THAT(NotSavedSince("save_failing_quit", since), HasSubstr("since 12/31/26 23:58 could not be saved"));
  EXPECT_THAT(NotSavedSince("save_failing_quit", device.Now()), HasSubstr("since 12:00 could not be saved"));
}

}  // namespace
}  // namespace cove
