/*
 * Changes the environment of the test process and checks what a newly made device reads from it,
 * then checks which strings count as web addresses.
 */
#include "platform/desktop_device.h"

#include <gtest/gtest.h>

namespace cove {
namespace {

TEST(DesktopDevice, TakesLanguageAndCultureFromTheLocale) {
  // By the usual locale rules these outrank LANG, so a value left over from the shell would hide
  // the cases below.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC"}) unsetenv(variable);
  const std::array<const char*, 3> cases[] = {{"de_AT.UTF-8@euro", "German", "de_AT"},
                                              {"pt_BR.UTF-8", "Portuguese", "pt_BR"},
                                              {"zh_CN.UTF-8", "ChineseSimplified", "zh_CN"},
                                              {"zh_TW", "ChineseTraditional", "zh_TW"},
                                              {"C.UTF-8", "English", "en_US"},
                                              {"", "English", "en_US"}};
  for (const auto& [locale, language, culture] : cases) {
    setenv("LANG", locale, 1);
    EXPECT_EQ(DesktopDevice().Language(), language);
    EXPECT_EQ(DesktopDevice().Culture(), culture);
  }

  // LANG is still empty from the last case, so both results come from these two variables: the
  // first entry of the language list, and the numeric locale for the culture.
  setenv("LANGUAGE", "th:en", 1);
  setenv("LC_NUMERIC", "fr_FR.UTF-8", 1);
  EXPECT_EQ(DesktopDevice().Language(), "Thai");
  EXPECT_EQ(DesktopDevice().Culture(), "fr_FR");
}

TEST(DesktopDevice, ReadsTheClockInTheLocalZone) {
  // POSIX counts zones west of Greenwich as positive, so -05:30 lies to the east: 5 * 60 + 30 =
  // 330 minutes ahead.
  setenv("TZ", "XYZ-05:30", 1);
  tzset();
  EXPECT_EQ(DesktopDevice().Now().offset, std::chrono::minutes(330));
}

TEST(DesktopDevice, OpensOnlyWebAddresses) {
  EXPECT_TRUE(IsWebAddress("https://example.org/page?id=1&x=%20"));
  for (const char* address :
       {"", "file:///etc/passwd", "--help", "/bin/sh", "https://example.org --flag", "http://a\nb"}) {
    EXPECT_FALSE(IsWebAddress(address)) << address;
  }
}

}  // namespace
}  // namespace cove
